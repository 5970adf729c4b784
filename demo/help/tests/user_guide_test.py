#!/usr/bin/env python3
"""The program's guide Hilfe.pdf as a reader gets it: every chapter is there, and every name it quotes („…“) is a
text that the program shows, so that a renamed menu, button or dialog cannot leave the guide behind.

usage: user_guide_test.py HILFE_PDF SOURCE_ROOT
"""
import os
import re
import subprocess
import sys
import unittest

CHAPTERS = (
    '1. Der Startbildschirm',
    '2. Ein neues Projekt',
    'Die Positionsliste',
    '3. Titel und Titelsummen',
    '4. Kombinationen und Komplettgeräte',
    '5. Katalog-Einzelteile',
    '6. Freie Positionen und Textzeilen',
    '7. Positionsnummerierung',
    '8. Preise und Rabattgruppen',
    '9. Formulare und Drucken',
    '10. Exportieren: Text, GAEB und Excel',
    '11. Raumplaner-Import',
    '12. Der Formular-Designer Layoutor',
)
# The folders of the program's sources; tests/ below them are left out.
PROGRAM_FOLDERS = ('platform', 'templates', 'core', 'widgets', 'edition', 'plugins', 'output', 'xls', 'import', 'app',
                   'designer')
# Texts of the program folder that the program shows: the start screen's labels, the names of the forms.
START_SCREEN = os.path.join('demo', 'Resource', 'Start', 'startscreen.xml')
FORM_LIST = os.path.join('demo', 'ProgData', 'Templates.ini')

CPP_TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\'\\\n])*\'|(?:u8|u|U|L)?"((?:\\.|[^"\\\n])*)"', re.S)
ESCAPE = re.compile(r'\\(x[0-9A-Fa-f]+|[0-7]{1,3}|.)', re.S)
SIMPLE_ESCAPES = {'n': 10, 't': 9, 'r': 13, '0': 0, '\\': 92, '"': 34, "'": 39, '?': 63, 'a': 7, 'b': 8, 'f': 12,
                  'v': 11}
QUOTED = re.compile('„([^“]*)“')


def shown(text):
    """A text as the reader meets it: blanks and line breaks as one blank, none after a hyphen that ends a line."""
    text = re.sub(r'\s+', ' ', text).strip()
    return re.sub(r'(?<=\w)- (?=\w)', '-', text)


def ui_names(text):
    """The names a UI text of the sources stands for: without the "&" of its underlined letter, without the
    shortcut after a tab, and for a label also without its colon."""
    text = text.split('\t')[0].replace('&&', '\0').replace('&', '').replace('\0', '&')
    name = shown(text)
    return {name, name[:-1].rstrip()} if name.endswith(':') else {name}


def c_string(body):
    """The bytes of a C string literal's body: its escapes resolved."""
    out = bytearray()
    position = 0
    for match in ESCAPE.finditer(body):
        out += body[position:match.start()].encode('utf-8')
        escape = match.group(1)
        if escape[0] == 'x':
            out.append(int(escape[1:], 16) & 0xFF)
        elif escape[0] in '01234567':
            out.append(int(escape, 8) & 0xFF)
        else:
            out.append(SIMPLE_ESCAPES.get(escape, ord(escape[0]) & 0xFF))
        position = match.end()
    out += body[position:].encode('utf-8')
    return bytes(out)


def literal_texts(source):
    """The string literals of a C++ source, neighbouring literals joined; each decoded as UTF-8, or as
    Windows-1252 where the program writes it in that code page."""
    texts, pending, pending_end = [], None, 0
    for match in CPP_TOKEN.finditer(source):
        if match.group(1) is None:
            continue
        body = c_string(match.group(1))
        if pending is not None and source[pending_end:match.start()].strip() == '':
            pending += body
        else:
            if pending is not None:
                texts.append(pending)
            pending = body
        pending_end = match.end()
    if pending is not None:
        texts.append(pending)
    decoded = []
    for raw in texts:
        try:
            decoded.append(raw.decode('utf-8'))
        except UnicodeDecodeError:
            decoded.append(raw.decode('cp1252', errors='replace'))
    return decoded


def program_texts(root):
    """Every name the program shows: its sources' string literals and the texts of its program folder."""
    names = set()
    for folder in PROGRAM_FOLDERS:
        for directory, subfolders, files in os.walk(os.path.join(root, folder)):
            subfolders[:] = [d for d in subfolders if d != 'tests']
            for name in files:
                if name.endswith(('.cpp', '.h')):
                    with open(os.path.join(directory, name), encoding='utf-8', errors='surrogateescape') as f:
                        for text in literal_texts(f.read()):
                            names |= ui_names(text)
    with open(os.path.join(root, START_SCREEN), encoding='utf-8') as f:
        names |= {shown(value) for value in re.findall(r'<text value="([^"]*)"', f.read())}
    with open(os.path.join(root, FORM_LIST), encoding='cp1252') as f:
        names |= {shown(value) for value in re.findall(r'^Name=(.*)$', f.read(), re.M)}
    return names


class UserGuide(unittest.TestCase):
    pdf = None
    root = None

    @classmethod
    def setUpClass(cls):
        # In the order of the text, hyphens at line ends kept; each page ends with its number.
        pages = subprocess.run(['pdftotext', '-raw', '-enc', 'UTF-8', cls.pdf, '-'], capture_output=True, text=True,
                               check=True).stdout.split('\f')
        cls.text = shown(' '.join(re.sub(r'\n\d+\s*$', '', page) for page in pages))
        cls.quoted = {shown(name) for name in QUOTED.findall(cls.text)}

    def test_every_chapter_is_there(self):
        missing = [chapter for chapter in CHAPTERS if chapter not in self.text]
        self.assertEqual(missing, [])

    def test_every_quoted_name_is_a_text_of_the_program(self):
        self.assertIn('Hilfe...', program_texts(self.root), 'the menu entry that opens the guide')
        self.assertTrue(self.quoted, 'the guide quotes the names it means')
        unknown = sorted(self.quoted - program_texts(self.root))
        self.assertEqual(unknown, [])

    def test_a_ui_text_stands_for_the_names_shown(self):
        cases = {
            '&Hilfe...': {'Hilfe...'},
            'S&peichern\tStrg+S': {'Speichern'},
            'Anzahl:': {'Anzahl:', 'Anzahl'},
            'Preise f\u00fcr\nalle Programme': {'Preise f\u00fcr alle Programme'},
            'Drag && Drop': {'Drag & Drop'},
        }
        for text, names in cases.items():
            with self.subTest(text):
                self.assertEqual(ui_names(text), names)

    def test_literals_are_read_in_the_program_code_pages(self):
        source = ('// "Kommentar"\n'
                  'auto a = Utf8("\u00d6&ffnen...");\n'
                  'auto b = "L\\xF6schen";\n'
                  'auto c = "Gr\\xF6\\xDF" "e"; char q = \'"\';\n'
                  '/* "alt" */ auto d = QStringLiteral("Zeile 1\\nZeile 2");\n')
        self.assertEqual(literal_texts(source), ['\u00d6&ffnen...', 'L\u00f6schen', 'Gr\u00f6\u00dfe',
                                                 'Zeile 1\nZeile 2'])


if __name__ == '__main__':
    UserGuide.pdf, UserGuide.root = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
