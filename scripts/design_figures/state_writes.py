#!/usr/bin/env python3
"""Writes of core state through a reference, in window-level files.

Usage: state_writes.py SRC STATES FOLDER... [--list]
  STATES   the core state accessors joined by "|" (editState|tablesState|...)
  FOLDER   the window-level folders, under SRC

A non-const reference bound to a core state object or a part of it (`auto& columns =
editState().PARAMLAY;`, `EditState& state = editState();`) and then assigned through (`columns[0]
= 2;`, `state.CUR_LAYER = 0;`) is a write of core state the direct count cannot see. Each such
assignment up to the end of the function (a line opening with "}") counts once; a new declaration
of the same name does not. The composition root (app/composition/composition_root.cpp) is left out, as in the
direct count. Prints the count, or with --list one "file:line: text" per write.
"""
import os
import re
import sys

ASSIGN = r'(?:\[[^]]*\]|\.\w+)*\s*(?:[-+*/|&^]|<<|>>)?=(?!=)'


def writes(src, states, folders):
    bind = re.compile(r'(?<![\w:])(?!const\b)(?:auto|[A-Za-z_][\w:]*(?:<[^;&]*>)?)\s*&\s*(\w+)\s*=\s*(?:'
                      + states + r')\(\)[^;]*;')
    for top in folders:
        for root, dirs, files in os.walk(os.path.join(src, top)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(('.h', '.cpp')) or name == 'composition_root.cpp':
                    continue
                path = os.path.join(root, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    lines = f.read().split('\n')
                for number, line in enumerate(lines):
                    for bound in bind.finditer(line):
                        if re.search(r'\bconst\s+(?:[\w:<>, ]+\s*)?&?\s*$', line[:bound.start(1)].split('&')[0] + '&'):
                            continue
                        write = re.compile(r'(?<![\w.>&*])\s*\b' + bound.group(1) + ASSIGN)
                        for later in range(number + 1, len(lines)):
                            if lines[later].startswith('}'):
                                break
                            if write.search(lines[later]) and not re.search(
                                    r'[\w>*&]\s+' + bound.group(1) + r'\s*=', lines[later]):
                                yield f'{os.path.relpath(path, src)}:{later + 1}: {lines[later].strip()}'


def main():
    args = [a for a in sys.argv[1:] if a != '--list']
    found = list(writes(args[0], args[1], args[2:]))
    if '--list' in sys.argv:
        print('\n'.join(found))
    else:
        print(len(found))


if __name__ == '__main__':
    main()
