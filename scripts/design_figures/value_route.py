#!/usr/bin/env python3
"""Figures of the one route a value takes, each printed as a number.

Usage: value_route.py SRC adapters      domain adapters written by hand: classes deriving from
                                        DomainValues outside model/parameters (where the one made
                                        from a domain's rows lives)
       value_route.py SRC lazybinds     calls of a function that binds a domain (one that calls
                                        bindDomain or ParameterStore::bind) from anywhere but the
                                        composition root, app/composition/
       value_route.py SRC switches      switch statements over a control's DomainType
       value_route.py SRC subjects      value redraw subjects still declared in the change hub, of
                                        those that windows were once sent after an edit
       value_route.py SRC arraywrites   assignments to a core value array (STP_PAR, MST_PAR, PRG_LAY,
                                        PRG_COM, PRG_QH7, STS_FXR, STS_FXF, STS_FXM) in window files
"""
import os
import re
import sys

WINDOWS = ('widgets', 'editors', 'library', 'loaders', 'ui', 'access', 'devtools', 'app')
REDRAW_SUBJECTS = (
    'LayerControlShown', 'OrganLayerControlShown', 'EnvelopePointShown', 'DspFunctionsShown',
    'EffectRackShown', 'EffectFunctionShown', 'EffectLfoAsrShown', 'EffectModulationShown',
    'EffectModulationRowShown', 'LayerPageControl', 'OrganEditorControl', 'SliderControl',
    'MixerParameter', 'MixerCell')
ARRAYS = 'STP_PAR|MST_PAR|PRG_LAY|PRG_COM|PRG_QH7|STS_FXR|STS_FXF|STS_FXM'


def files(src, folders=None):
    for root, _, names in os.walk(src):
        rel = os.path.relpath(root, src)
        if folders and rel.split(os.sep)[0] not in folders:
            continue
        for n in names:
            if n.endswith(('.h', '.cpp')):
                path = os.path.join(root, n)
                with open(path, encoding='utf-8', errors='replace') as f:
                    yield os.path.relpath(path, src), f.read()


def code(text):
    """The text without comments and string literals."""
    text = re.sub(r'//[^\n]*', '', text)
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    return re.sub(r'"(\\.|[^"\\])*"', '""', text)


def adapters(src):
    derived = re.compile(r'\bclass\s+\w+\s+(final\s+)?:\s*public\s+(parameter_store::)?DomainValues\b')
    return sum(len(derived.findall(code(t))) for p, t in files(src) if not p.startswith('model/parameters/'))


FUNCTION = re.compile(r'^[A-Za-z_][\w:<>,\s*&]*?\b([A-Za-z_]\w*)\s*\([^;{}]*\)\s*(const\s*)?\{', re.M)


def binders(sources):
    names = set()
    for _, text in sources:
        text = code(text)
        for m in re.finditer(r'\bbindDomain\s*\(|\bparameterStore\(\)\s*\.\s*bind\s*\(', text):
            heads = [f for f in FUNCTION.finditer(text, 0, m.start())]
            if heads:
                names.add(heads[-1].group(1))
    names.discard('bindDomain')
    return names


def lazybinds(src):
    sources = list(files(src))
    names = binders(sources)
    if not names:
        return 0
    call = re.compile(r'\b(' + '|'.join(sorted(names)) + r')\s*\(')
    count = 0
    declared = re.compile(r'\s*(void|bool|int)\s+\w+\s*\([^)]*\)\s*(;|\{)')
    for path, text in sources:
        if path.startswith('app/composition/'):
            continue
        text = code(text)
        for m in call.finditer(text):
            line_start = text.rfind('\n', 0, m.start()) + 1
            if not declared.match(text, line_start):  # neither its declaration nor its definition
                count += 1
    return count


def switches(src):
    pattern = re.compile(r'\bswitch\s*\([^)]*\bDomainType\b')
    return sum(len(pattern.findall(code(t))) for _, t in files(src))


def subjects(src):
    with open(os.path.join(src, 'model/core/change_hub.h'), encoding='utf-8') as f:
        body = code(f.read())
    enum = re.search(r'enum\s+class\s+Subject\s*\{(.*?)\}', body, re.S).group(1)
    declared = {name.strip() for name in enum.split(',')}
    return sum(1 for s in REDRAW_SUBJECTS if s in declared)


def arraywrites(src):
    pattern = re.compile(r'\b(' + ARRAYS + r')\b(\s*(\([^;]*?\)|\[[^;]*?\]))+\s*([-+*/|&^]|<<|>>)?=(?!=)')
    return sum(len(pattern.findall(code(t))) for _, t in files(src, WINDOWS))


if __name__ == '__main__':
    src, what = sys.argv[1], sys.argv[2]
    print({'adapters': adapters, 'lazybinds': lazybinds, 'switches': switches, 'subjects': subjects,
           'arraywrites': arraywrites}[what](src))
