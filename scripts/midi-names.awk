# Prints "Namespace::name" for every name a header declares directly in a named namespace: classes,
# structs, enums and their unscoped enumerators, type aliases, functions, variables and constants.
# Forward declarations (class X;) and anonymous namespaces are left out. Nested namespaces print
# with the innermost one. Used by check-layers.sh on the headers of midi/.
#
# Usage: awk -f midi-names.awk HEADER... | sort -u

FNR == 1 { flush(); text = "" }
{
    line = $0
    if (line ~ /^[[:space:]]*#/) next
    text = text line "\n"
}
END { flush() }

function flush() {
    if (text == "") return
    scan(strip(text))
    text = ""
}

# Drops comments, string and character literals, attributes.
function strip(s,   out, i, c, d, n) {
    out = ""; n = length(s)
    for (i = 1; i <= n; i++) {
        c = substr(s, i, 1); d = substr(s, i, 2)
        if (d == "//") { while (i <= n && substr(s, i, 1) != "\n") i++; out = out "\n"; continue }
        if (d == "/*") { i += 2; while (i < n && substr(s, i, 2) != "*/") i++; i++; out = out " "; continue }
        if (c == "\"" || c == "'") {
            i++
            while (i <= n && substr(s, i, 1) != c) { if (substr(s, i, 1) == "\\") i++; i++ }
            out = out "0"; continue
        }
        out = out c
    }
    gsub(/\[\[[^]]*\]\]/, " ", out)
    return out
}

# Walks the text statement by statement, keeping a stack of the scopes the braces open.
function scan(s,   i, c, n, stmt, depth, kind, paren) {
    n = length(s); depth = 0; stmt = ""; paren = 0
    for (i = 1; i <= n; i++) {
        c = substr(s, i, 1)
        if (c == "(") paren++
        else if (c == ")") paren--
        if (c == "{") {
            kind = opens(stmt, depth)
            scope[++depth] = kind
            stmt = ""; paren = 0
            continue
        }
        if (c == "}") {
            if (scope[depth] == "enum") enumerators(stmt)
            if (depth > 0) depth--
            stmt = ""; paren = 0
            continue
        }
        if (c == ";" && paren == 0) {
            if (scope[depth] == "enum") enumerators(stmt)
            else if (atNamespace(depth)) declared(stmt, depth)
            stmt = ""
            continue
        }
        stmt = stmt c
    }
}

# True when every open scope is a named namespace (and at least one is open).
function atNamespace(depth,   k) {
    if (depth == 0) return 0
    for (k = 1; k <= depth; k++) if (scope[k] !~ /^ns:/) return 0
    return 1
}

# The kind of scope a brace opens after the statement text `stmt`.
function opens(stmt, depth,   t) {
    t = squeeze(stmt)
    if (t ~ /(^| )namespace [A-Za-z_][A-Za-z_0-9]*$/) { sub(/.*namespace /, "", t); return "ns:" t }
    if (t ~ /(^| )namespace$/) return "anon"
    if (!atNamespace(depth)) return "other"
    if (t ~ /(^| )(class|struct|union|enum)( class| struct)? [A-Za-z_]/) {
        typeName(t, depth)
        if (t ~ /(^| )enum [A-Za-z_]/) { enumSpace = innermost(depth); return "enum" }
        return "other"
    }
    declared(t, depth)
    return "other"
}

function squeeze(s) { gsub(/[[:space:]]+/, " ", s); sub(/^ /, "", s); sub(/ $/, "", s); return s }

function innermost(depth) { return substr(scope[depth], 4) }

function typeName(t, depth,   name) {
    name = t; sub(/.*(class|struct|union|enum)( class| struct)? /, "", name); sub(/[^A-Za-z_0-9].*/, "", name)
    print innermost(depth) "::" name
}

# Prints the name a declaration ending in ";" (or opening a function body) declares.
function declared(stmt, depth,   t, name) {
    t = squeeze(stmt)
    if (t == "" || t ~ /^(using namespace|static_assert|template ?<[^>]*>$)/ || t ~ /operator/) return
    # class X; only declares X ahead; its definition lies elsewhere.
    if (t ~ /^(class|struct|union|enum)( class| struct)? [A-Za-z_][A-Za-z_0-9]*$/) return
    if (t ~ /^using [A-Za-z_][A-Za-z_0-9]* ?=/) {
        name = t; sub(/^using /, "", name); sub(/[^A-Za-z_0-9].*/, "", name)
    } else if (t ~ /^using /) {
        name = t; sub(/.*::/, "", name)
    } else {
        name = nameBefore(t)
    }
    if (name != "" && name !~ /^(const|constexpr|inline|static|extern|int|bool|void|char|auto|return|friend)$/)
        print innermost(depth) "::" name
}

# The name before the first "(", "=" or "[" outside "<...>"; else the last name.
function nameBefore(t,   i, c, n, angle, cut) {
    n = length(t); angle = 0; cut = n + 1
    for (i = 1; i <= n; i++) {
        c = substr(t, i, 1)
        if (c == "<") angle++
        else if (c == ">") angle--
        else if (angle == 0 && (c == "(" || c == "=" || c == "[")) { cut = i; break }
    }
    t = substr(t, 1, cut - 1); sub(/[[:space:]]+$/, "", t)
    if (match(t, /[A-Za-z_][A-Za-z_0-9]*$/)) return substr(t, RSTART, RLENGTH)
    return ""
}

# The enumerators of an unscoped enum, from the text inside its braces.
function enumerators(body,   parts, k, n, e) {
    n = split(body, parts, ",")
    for (k = 1; k <= n; k++) {
        e = parts[k]; gsub(/[[:space:]]+/, "", e); sub(/=.*/, "", e)
        if (e ~ /^[A-Za-z_][A-Za-z_0-9]*$/) print enumSpace "::" e
    }
}
