#!/usr/bin/env python3
"""Checks the shape of the source tree: every include of a non-test source runs to its own or a lower layer,
the folders (a folder being the directory of a file) include each other without a circle, and every target
that the program's build makes links only targets of its own or a lower layer and none that serves the tests.
The program's sources and targets use no test framework.

usage: scripts/check-layers.py [ROOT]      (ROOT defaults to the repository this script lies in)

Prints each violation with the include or CMake line and exits 1; otherwise prints a one-line summary and exits 0.
"""
import fnmatch
import os
import re
import subprocess
import sys

# The top-level folders from the bottom. A folder's files may include, and its targets link, its own and those of
# a lower layer; app/ and designer/ share a layer, so neither includes or links the other.
LAYERS = {
    'cmake': 0,
    'platform': 1,
    'templates': 2,
    'core': 3,
    'widgets': 4,
    'edition': 5,
    'plugins': 6,
    'output': 7,
    'xls': 8,
    'import': 9,
    'app': 10,
    'designer': 10,
    'demo': 11,
}
# Not checked: tests and fuzz targets may use anything.
SKIPPED_FOLDERS = ('fuzz',)
SOURCE_PATTERNS = ('*.cpp', '*.h')
CMAKE_PATTERNS = ('*CMakeLists.txt', '*.cmake')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# What only the tests' packages install: the program's sources include none of these headers and its targets link
# none of these libraries, so the program builds where those packages are missing.
TEST_FRAMEWORK_INCLUDE = re.compile(r'^\s*#\s*include\s*<(gtest/|gmock/|benchmark/|QtTest/|QTest>|QSignalSpy>)')
TEST_FRAMEWORK_LIBRARY = re.compile(r'^(GTest::|GMock::|gtest|gmock|benchmark|Qt6?::Test$|Qt6Test$)')

# The commands that define a target; the cmake/ helpers name the targets they link after LIBS. Test executables
# and benchmarks, like every target defined in a tests/ folder, may link any target.
DEFINING_COMMANDS = ('add_library', 'add_executable', 'plavora_library', 'plavora_program', 'plavora_plugin',
                     'plavora_test', 'plavora_benchmark')
TEST_COMMANDS = ('plavora_test', 'plavora_benchmark')
LINK_SCOPES = ('PUBLIC', 'PRIVATE', 'INTERFACE', 'LINK_PUBLIC', 'LINK_PRIVATE')
# Keyword arguments of the cmake/ helpers are upper case; target names never are.
KEYWORD = re.compile(r'^[A-Z][A-Z_]*$')
CMAKE_TOKEN = re.compile(r'\s+|#[^\n]*|"(?:\\.|[^"\\])*"|\(|\)|[^\s()#"]+')


def tree_files(root, patterns):
    """The files of the tree whose names match: those git tracks in a repository, else those found below ROOT."""
    if os.path.exists(os.path.join(root, '.git')):
        try:
            listed = subprocess.run(['git', 'ls-files', '-z', '--', *patterns], cwd=root, capture_output=True,
                                    text=True, check=True).stdout.split('\0')
            return sorted(p for p in listed if p)
        except (OSError, subprocess.CalledProcessError):
            pass
    found = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(('.', 'build'))]
        found += [os.path.relpath(os.path.join(folder, f), root) for f in files
                  if any(fnmatch.fnmatch(f, pattern) for pattern in patterns)]
    return sorted(p.replace(os.sep, '/') for p in found)


def checked(path):
    parts = path.split('/')
    return parts[0] not in SKIPPED_FOLDERS and 'tests' not in parts[:-1]


def includes(root, path, known, problems):
    """The includes of a file that name a file of the tree: (line number, line, included path). An include of a
    test framework's header goes to the problems."""
    with open(os.path.join(root, path), encoding='latin-1') as f:
        for number, line in enumerate(f, 1):
            if TEST_FRAMEWORK_INCLUDE.match(line):
                problems.append(f'{path}:{number}: {line.strip()}  (a test framework\'s header in the program)')
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match.group(1)
            beside = os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, '/')
            target = name if name in known else beside if beside in known else None
            if target:
                yield number, line.strip(), target


def cmake_commands(text):
    """The command invocations of a CMake file: (line number, lower-case name, arguments without quotes)."""
    line, depth, name, start, arguments, previous = 1, 0, None, 0, [], None
    for match in CMAKE_TOKEN.finditer(text):
        token = match.group()
        token_line = line
        line += token.count('\n')
        if token.isspace() or token.startswith('#'):
            continue
        if depth == 0:
            if token == '(' and previous is not None:
                name, start, arguments, depth = previous[1].lower(), previous[0], [], 1
            previous = (token_line, token) if token not in ('(', ')') else None
            continue
        if token == '(':
            depth += 1
        elif token == ')':
            depth -= 1
            if depth == 0:
                yield start, name, arguments
                previous = None
                continue
        arguments.append(token[1:-1] if token.startswith('"') else token)


def linked_names(name, arguments):
    """The targets a command links: the items of target_link_libraries, the LIBS list of a cmake/ helper."""
    if name == 'target_link_libraries':
        return [item for item in arguments[1:] if item not in LINK_SCOPES]
    if name not in DEFINING_COMMANDS or 'LIBS' not in arguments:
        return []
    names = []
    for item in arguments[arguments.index('LIBS') + 1:]:
        if KEYWORD.match(item):
            break
        names.append(item)
    return names


class Target:
    def __init__(self, path, line, serves_tests):
        self.top = path.split('/')[0] if '/' in path else ''
        self.where = f'{path}:{line}'
        self.serves_tests = serves_tests


def targets_and_links(root, paths):
    """The targets of the tree by name, and each link as (target name, linked name, where it is stated)."""
    targets, links = {}, []
    for path in paths:
        with open(os.path.join(root, path), encoding='utf-8') as f:
            text = f.read()
        in_tests = not checked(path)
        for line, name, arguments in cmake_commands(text):
            # Names made of variables belong to the cmake/ helpers' bodies, not to a target of the tree.
            if not arguments or '$' in arguments[0]:
                continue
            if name in DEFINING_COMMANDS:
                targets[arguments[0]] = Target(path, line, in_tests or name in TEST_COMMANDS)
            links += [(arguments[0], linked, f'{path}:{line}') for linked in linked_names(name, arguments)]
    return targets, links


def link_problems(targets, links):
    problems = [f'{target.where}: {name}  (the folder {target.top}/ is not in the layer table)'
                for name, target in targets.items() if not target.serves_tests and target.top not in LAYERS]
    for target_name, linked_name, where in links:
        target, linked = targets.get(target_name), targets.get(linked_name)
        if target is None or target.serves_tests or target.top not in LAYERS:
            continue
        if linked is None and TEST_FRAMEWORK_LIBRARY.match(linked_name):
            problems.append(f'{where}: {target_name} links {linked_name}, a test framework')
        # Imported targets and system libraries are no layer of the tree.
        if linked is None:
            continue
        if linked.serves_tests:
            problems.append(f'{where}: {target_name} links {linked_name}, which serves only the tests')
        elif LAYERS.get(linked.top, -1) > LAYERS[target.top]:
            problems.append(f'{where}: {target_name} links {linked_name}  ({target.top}/ links the higher layer '
                            f'{linked.top}/)')
        elif LAYERS.get(linked.top) == LAYERS[target.top] and linked.top != target.top:
            problems.append(f'{where}: {target_name} links {linked_name}  ({target.top}/ links {linked.top}/ '
                            'beside it)')
    return problems


def strongly_connected(graph):
    """Strongly connected components by one depth-first search with low-link numbers, without recursion:
    the components of more than one node."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for successor in successors:
                if successor not in index:
                    index[successor] = low[successor] = counter
                    counter += 1
                    stack.append(successor)
                    on_stack.add(successor)
                    work.append((successor, iter(sorted(graph.get(successor, ())))))
                    advanced = True
                    break
                if successor in on_stack:
                    low[node] = min(low[node], index[successor])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    components.append(sorted(component))
    return components


def include_problems(root):
    """The include violations and a summary of the includes."""
    files = tree_files(root, SOURCE_PATTERNS)
    known = set(files)
    problems = []
    graph = {}
    edge_lines = {}
    count = 0
    for path in filter(checked, files):
        count += 1
        top = path.split('/')[0]
        if top not in LAYERS:
            problems.append(f'{path}: the folder {top}/ is not in the layer table')
            continue
        folder = os.path.dirname(path)
        graph.setdefault(folder, set())
        for number, line, target in includes(root, path, known, problems):
            target_top = target.split('/')[0]
            target_layer = LAYERS.get(target_top)
            if target_layer is None:
                problems.append(f'{path}:{number}: {line}  (the folder {target_top}/ is not in the layer table)')
            elif target_layer > LAYERS[top]:
                problems.append(f'{path}:{number}: {line}  ({top}/ includes the higher layer {target_top}/)')
            elif target_layer == LAYERS[top] and target_top != top:
                problems.append(f'{path}:{number}: {line}  ({top}/ includes {target_top}/ beside it)')
            target_folder = os.path.dirname(target)
            if target_folder != folder:
                graph[folder].add(target_folder)
                edge_lines.setdefault((folder, target_folder), f'{path}:{number}: {line}')
    for component in strongly_connected(graph):
        members = set(component)
        problems.append('circle between the folders ' + ', '.join(component) + ':')
        problems += ['    ' + edge_lines[(a, b)] for a in component for b in sorted(graph[a]) if b in members]
    edges = sum(len(targets) for targets in graph.values())
    return problems, f'{count} sources in {len(graph)} folders, {edges} includes across folders'


def check(root):
    """Every violation of the tree, and a one-line summary."""
    problems, includes_summary = include_problems(root)
    targets, links = targets_and_links(root, tree_files(root, CMAKE_PATTERNS))
    problems += link_problems(targets, links)
    checked_links = sum(1 for name, linked, _ in links
                        if name in targets and linked in targets and not targets[name].serves_tests)
    return problems, (f'layers: {includes_summary}, {checked_links} links between the program\'s targets, '
                      'every one to the same or a lower layer, no circle')


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    problems, summary = check(root)
    if problems:
        print('\n'.join(problems))
        return 1
    print(summary)
    return 0


if __name__ == '__main__':
    sys.exit(main())
