#!/usr/bin/env python3
"""Facts declared again: (name, value) pairs defined in two or more places under SRC.

A definition is a static/const/constexpr variable, or an enumerator, whose name starts with k and a
capital or digit (kNameLength = 20, `inline constexpr int kChannels = 16;`, `kAux1Chain = 3162,` in
an enum), with every further declarator of the same statement (`kA = 1, kB = 2;`). Its value counts
when it is a literal or a simple expression of literals and names (arithmetic, shifts, casts in
parentheses), not a call and not a bare name (`kChannels = ObjectKinds::kChannels` refers to a fact,
it does not state it again). A pair is the name with the value's text, white space folded; each
definition counts, two in one file too.

Usage: facts.py SRC [--list]   prints "pairs definitions", or with --list one line per pair:
count, name=value, the files.
"""
import collections
import os
import re
import sys

COMMENT_OR_LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
TOKEN = re.compile(r"""\s+|\d[\w.']*|'(?:\\.|[^'\\])*'|"(?:\\.|[^"\\])*"|[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*|<<|>>|[-+*/%<>|&^~()!?:]""")
NAME = re.compile(r'[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*$')
STATEMENT = re.compile(r'^\s*((?:[\w:<>,*&]+\s+)*?)(k[A-Z0-9]\w*)\s*=\s*(.*)$', re.S)
DECLARATOR = re.compile(r'\s*(k[A-Z0-9]\w*)\s*=\s*(.*)$', re.S)
ENUM_BODY = re.compile(r'\benum\b[^;{}()]*\{([^{}]*)\}')


def without_comments(text):
    return COMMENT_OR_LITERAL.sub(
        lambda m: m.group(0) if m.group(0)[0] in '"\'' else '\n' * m.group(0).count('\n'), text)


def is_simple(value):
    if not value or NAME.match(value):
        return False
    pos, previous = 0, ''
    while pos < len(value):
        m = TOKEN.match(value, pos)
        if not m:
            return False
        token = m.group(0)
        if token == '(' and re.match(r'[A-Za-z_]', previous):
            return False  # a call
        if not token.isspace():
            previous = token
        pos = m.end()
    return True


def top_level_parts(text):
    depth, parts, current = 0, [], ''
    for ch in text:
        depth += ch in '(['
        depth -= ch in ')]'
        if ch == ',' and depth == 0:
            parts.append(current)
            current = ''
        else:
            current += ch
    return parts + [current]


def definitions(text):
    for body in ENUM_BODY.finditer(text):
        for part in top_level_parts(body.group(1)):
            m = DECLARATOR.match(part)
            if m:
                yield m.group(1), m.group(2)
    pieces = re.split(r'([;{}])', text)
    for i in range(0, len(pieces) - 1, 2):
        if pieces[i + 1] != ';':
            continue
        m = STATEMENT.match(pieces[i])
        if not m or not re.search(r'\b(?:static|constexpr|const)\b', m.group(1)):
            continue
        parts = top_level_parts(m.group(3))
        yield m.group(2), parts[0]
        for part in parts[1:]:
            more = DECLARATOR.match(part)
            if more:
                yield more.group(1), more.group(2)


def main():
    src = sys.argv[1]
    places = collections.defaultdict(list)
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.relpath(os.path.join(root, name), src)
            with open(os.path.join(root, name), encoding='utf-8', errors='replace') as f:
                text = without_comments(f.read())
            for key, value in definitions(text):
                value = ' '.join(value.split())
                if is_simple(value):
                    places[(key, value)].append(path)
    again = {pair: paths for pair, paths in places.items() if len(paths) >= 2}
    if '--list' in sys.argv:
        for (key, value), paths in sorted(again.items(), key=lambda kv: (-len(kv[1]), kv[0])):
            print(f'{len(paths)}\t{key}={value}\t{" ".join(paths)}')
    else:
        print(len(again), sum(len(paths) for paths in again.values()))


main()
