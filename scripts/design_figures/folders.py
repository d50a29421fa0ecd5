#!/usr/bin/env python3
"""Figures of the folders, the state object and the design document.

Usage: folders.py SRC crowded           folders holding more than 40 files directly: "count folder"
       folders.py SRC circles           include circles between folders (a folder is the directory of
                                        a file): one line per circle, its folders joined by " "
       folders.py SRC editstate         "members files": the members of EditState and of its parts, the
                                        files naming it or a part's accessor
       folders.py DOC document          "lines longest-paragraph longest-table-cell" in characters
"""
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
LIST_ITEM = re.compile(r'^\s*([-*]|\d+\.)\s')


def sources(src):
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(('.h', '.cpp')):
                yield os.path.relpath(os.path.join(root, name), src)


def folder(path):
    return os.path.dirname(path) or '.'


def crowded(src):
    count = defaultdict(int)
    for root, _, files in os.walk(src):
        count[os.path.relpath(root, src)] = len(files)
    for name, n in sorted(count.items(), key=lambda kv: -kv[1]):
        if n > 40:
            print(n, name)


def strongly_connected(graph):
    """Tarjan's components of more than one node, each sorted."""
    index, low, stack, on, found, counter = {}, {}, [], set(), [], [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return sorted(found)


def circles(src):
    graph = defaultdict(set)
    for path in sources(src):
        with open(os.path.join(src, path), encoding='utf-8', errors='replace') as f:
            for header in INCLUDE.findall(f.read()):
                if os.path.isfile(os.path.join(src, header)) and folder(header) != folder(path):
                    graph[folder(path)].add(folder(header))
    for part in strongly_connected(graph):
        print(' '.join(part))


def struct_members(body):
    body = re.sub(r'//[^\n]*', '', body)
    members = 0
    for statement in body.split(';'):
        statement = ' '.join(statement.split())
        while re.search(r'<[^<>]*>', statement):  # template arguments hold commas of their own
            statement = re.sub(r'<[^<>]*>', '', statement)
        statement = re.sub(r'\{[^{}]*\}|=[^,]*', '', statement)
        if statement and '(' not in statement:
            members += len(statement.split(','))
    return members


def editstate(src):
    """EditState's members with those of the parts it composes (the structs it derives from, each
    declared in a header of model/objects/), and the files naming EditState, editState() or the
    accessor of a part."""
    objects = os.path.join(src, 'model/objects')
    headers = ''
    for path in sources(objects):
        if path.endswith('.h'):
            with open(os.path.join(objects, path), encoding='utf-8') as f:
                headers += f.read()
    found = re.search(r'\nstruct EditState(?:\s*:\s*([^{]*))? \{(.*?)\n\};', headers, re.S)
    parts = [name.strip() for name in (found.group(1) or '').split(',') if name.strip()]
    members = struct_members(found.group(2))
    for name in parts:
        members += struct_members(re.search(r'\nstruct ' + name + r' \{(.*?)\n\};', headers, re.S).group(1))
    accessors = [name[0].lower() + name[1:] for name in parts]
    naming = re.compile(r'\b(?:EditState|(?:' + '|'.join(['editState'] + accessors) + r')\s*\()')
    users = 0
    for path in sources(src):
        with open(os.path.join(src, path), encoding='utf-8', errors='replace') as f:
            users += bool(naming.search(f.read()))
    print(members, users)


def document(doc):
    with open(doc, encoding='utf-8') as f:
        lines = f.read().split('\n')
    paragraphs, current = [], []
    cells = [0]
    for line in lines + ['']:
        if line.lstrip().startswith('|'):
            cells += [len(cell.strip()) for cell in line.strip().strip('|').split('|')]
            line = ''
        # A list item is a paragraph of its own: it starts a new one.
        if LIST_ITEM.match(line) and current:
            paragraphs.append(len(' '.join(current)))
            current = []
        if line.strip():
            current.append(line.strip())
        elif current:
            paragraphs.append(len(' '.join(current)))
            current = []
    print(len(lines) - (lines[-1] == ''), max(paragraphs or [0]), max(cells))


{'crowded': crowded, 'circles': circles, 'editstate': editstate, 'document': document}[sys.argv[2]](sys.argv[1])
