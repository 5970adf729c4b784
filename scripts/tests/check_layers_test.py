#!/usr/bin/env python3
"""The layers' check on small trees of its own: which includes and links it lets pass and which it reports."""
import importlib.util
import os
import tempfile
import textwrap
import unittest

_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'check-layers.py')
_MODULE_SOURCE = importlib.util.spec_from_file_location('check_layers', _SCRIPT)
check_layers = importlib.util.module_from_spec(_MODULE_SOURCE)
_MODULE_SOURCE.loader.exec_module(check_layers)

# The layers' bottom and top: platform/, core/ and app/ with designer/ beside it.
BASE_TREE = {
    'platform/CMakeLists.txt': 'add_library(platform SHARED Files.cpp)\n'
                               'target_link_libraries(platform PUBLIC Qt6::Widgets PRIVATE ${CMAKE_DL_LIBS})\n',
    'platform/Files.h': '#pragma once\n',
    'core/CMakeLists.txt': 'plavora_library(core_stream SOURCES MemStream.cpp LIBS platform)\n',
    'core/MemStream.h': '#include "platform/Files.h"\n',
    'app/CMakeLists.txt': 'plavora_library(app_shell SOURCES App.cpp LIBS core_stream platform Qt6::Widgets)\n'
                          'plavora_program(PlavoraExe SOURCES main.cpp LIBS app_shell)\n',
    'designer/CMakeLists.txt': 'plavora_library(designer_ui SOURCES Ui.cpp LIBS core_stream)\n',
}


def check(extra):
    """The problems that the check reports on the base tree with the extra files."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**BASE_TREE, **extra}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
                f.write(textwrap.dedent(text))
        return check_layers.check(root)[0]


class LinkLists(unittest.TestCase):
    def test_the_base_tree_links_only_downward(self):
        self.assertEqual(check({}), [])

    def test_a_library_that_links_a_higher_layer_is_reported_with_its_line(self):
        problems = check({'core/CMakeLists.txt': '''\
            plavora_library(core_stream SOURCES MemStream.cpp LIBS platform)
            plavora_library(core_document
              SOURCES Doc.cpp
              LIBS core_stream app_shell)
            '''})
        self.assertEqual(problems, ['core/CMakeLists.txt:2: core_document links app_shell  '
                                    '(core/ links the higher layer app/)'])

    def test_target_link_libraries_is_read_like_the_helpers_lists(self):
        cases = {
            'plain': 'target_link_libraries(core_stream designer_ui)\n',
            'scoped': 'target_link_libraries(core_stream PUBLIC platform PRIVATE designer_ui)\n',
            'over lines': 'target_link_libraries(core_stream\n  PRIVATE\n    designer_ui)\n',
        }
        for name, link in cases.items():
            with self.subTest(name):
                problems = check({'core/more.cmake': link})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn('core_stream links designer_ui  (core/ links the higher layer designer/)', problems[0])

    def test_a_folder_beside_it_is_no_lower_layer(self):
        problems = check({'designer/CMakeLists.txt': 'plavora_library(designer_ui SOURCES Ui.cpp LIBS app_shell)\n'})
        self.assertEqual(problems, ['designer/CMakeLists.txt:1: designer_ui links app_shell  '
                                    '(designer/ links app/ beside it)'])

    def test_tests_benchmarks_and_helpers_of_tests_folders_may_link_higher(self):
        problems = check({
            'core/CMakeLists.txt': '''\
                plavora_library(core_stream SOURCES MemStream.cpp LIBS platform)
                plavora_test(core_stream_tests SOURCES tests/MemStreamTest.cpp LIBS core_stream app_shell)
                plavora_benchmark(core_stream_bench SOURCES tests/Bench.cpp LIBS app_shell DEPENDS PlavoraExe)
                plavora_add_test_folder()
                ''',
            'core/tests/CMakeLists.txt': '''\
                plavora_library(core_headless SOURCES Headless.cpp LIBS core_stream app_shell)
                add_library(core_test_module MODULE Module.cpp)
                target_link_libraries(core_test_module PRIVATE designer_ui)
                ''',
        })
        self.assertEqual(problems, [])

    def test_no_target_of_the_program_links_a_helper_of_the_tests(self):
        problems = check({
            'platform/tests/CMakeLists.txt': 'plavora_library(platform_test_host SOURCES Host.cpp LIBS platform)\n',
            'core/CMakeLists.txt': 'plavora_library(core_stream SOURCES MemStream.cpp LIBS platform_test_host)\n',
        })
        self.assertEqual(problems, ['core/CMakeLists.txt:1: core_stream links platform_test_host, which serves only '
                                    'the tests'])

    def test_comments_quotes_and_names_made_of_variables_are_no_links(self):
        problems = check({'core/CMakeLists.txt': '''\
            # target_link_libraries(core_stream app_shell)
            plavora_library(core_stream SOURCES MemStream.cpp LIBS platform)  # LIBS app_shell
            add_custom_command(OUTPUT x COMMAND sh -c "echo \\"(\\" target_link_libraries(core_stream app_shell)")
            target_link_libraries(${name} PRIVATE app_shell)
            target_compile_definitions(core_stream PRIVATE NAME="app_shell")
            '''})
        self.assertEqual(problems, [])

    def test_a_program_target_that_links_a_test_framework_is_reported(self):
        for framework in ('GTest::gtest', 'GTest::gmock', 'benchmark::benchmark', 'Qt6::Test', 'gtest'):
            with self.subTest(framework):
                problems = check({'core/more.cmake': f'target_link_libraries(core_stream PRIVATE {framework})\n'})
                self.assertEqual(problems, [f'core/more.cmake:1: core_stream links {framework}, a test framework'])
        tests_may = {'core/tests/CMakeLists.txt': 'plavora_library(core_fake SOURCES Fake.cpp LIBS GTest::gtest)\n',
                     'core/CMakeLists.txt': 'plavora_library(core_stream SOURCES MemStream.cpp LIBS platform)\n'
                                            'plavora_test(core_tests SOURCES tests/T.cpp LIBS core_stream Qt6::Test)\n'}
        self.assertEqual(check(tests_may), [])

    def test_a_target_of_a_folder_outside_the_layer_table_is_reported(self):
        problems = check({'tools/CMakeLists.txt': 'plavora_library(tools_x SOURCES X.cpp LIBS core_stream)\n'})
        self.assertEqual(problems, ['tools/CMakeLists.txt:1: tools_x  (the folder tools/ is not in the layer table)'])


class Includes(unittest.TestCase):
    def test_an_include_of_a_higher_layer_is_reported(self):
        problems = check({'app/App.h': '#pragma once\n', 'core/Doc.h': '#include "app/App.h"\n'})
        self.assertEqual(problems, ['core/Doc.h:1: #include "app/App.h"  (core/ includes the higher layer app/)'])

    def test_a_test_frameworks_header_in_the_program_is_reported(self):
        for header in ('<gtest/gtest.h>', '<gmock/gmock.h>', '<benchmark/benchmark.h>', '<QTest>', '<QtTest/QtTest>',
                       '<QSignalSpy>'):
            with self.subTest(header):
                problems = check({'core/testing/Helper.h': f'#pragma once\n#include {header}\n'})
                self.assertEqual(problems, [f'core/testing/Helper.h:2: #include {header}  '
                                            '(a test framework\'s header in the program)'])
        self.assertEqual(check({'core/Doc.h': '#include <QTextStream>\n#include <benchmarks.h>\n'}), [])

    def test_tests_include_anything(self):
        self.assertEqual(check({'app/App.h': '#pragma once\n', 'core/tests/DocTest.cpp': '#include "app/App.h"\n'}),
                         [])


if __name__ == '__main__':
    unittest.main()
