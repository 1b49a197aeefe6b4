#!/usr/bin/python3
"""Fails on a callback or listener, handed out from inside a coroutine, that captures by reference.

A coroutine's locals live in its frame, which the engine frees as soon as the routine is stopped, for instance when
its object is deactivated. A callback that the coroutine hands to someone else (a service's reply, an event's
listener) may run after that, and then writes into freed memory; its owner being alive guards nothing. Such a
coroutine awaits a TaskSource instead, whose setter writes into the source.

The check looks into the bodies of the functions that return `Routine` or `Task<...>` (also as a return type after the
parameters), and flags a lambda that captures by reference (`[&]`, `[&x]`, `[this, &x]`, or an address: `[p = &x]`)
where it becomes a callback: wrapped in `Unowned(...)`, given an owner as in `{this, [&x] ...}`, made into a
`Callback<...>` (also a named one), or added to an event with `+=`. A lambda that captures by reference and is only
called on the spot, such as the condition of `WaitUntil` or an algorithm's predicate, is fine.

A callback that its callee runs before returning may capture by reference; such a coroutine is listed in
reply-capture-exceptions.txt beside this script, one "<file name> <coroutine>" a line, the file's name without its
folder.

Usage: check-reply-captures.py [PATH...]. Without paths it reads src/. Prints each finding as "file:line: text" and
exits with 1 when there is any."""

import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h")

# A coroutine's definition: its return type, its name (qualified or not), its parameters, then its body.
# The return type comes first, or after the parameters as in `auto Source::Fetch(...) -> Task<Token>`.
RETURNS = r"(?:Engine::)?(?:Routine|Task\s*<[^;{}()]*>)"
PARAMETERS = r"\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?"
COROUTINE = re.compile(
    r"(?:^|[;}\s])(?:(?:static|virtual|inline|constexpr)\s+)*"
    r"(?:" + RETURNS + r"\s+(?P<name>[A-Za-z_][\w:]*)" + PARAMETERS
    + r"|auto\s+(?P<trailing>[A-Za-z_][\w:]*)" + PARAMETERS + r"->\s*" + RETURNS + r"\s*)"
    r"(?:override\s*)?(?:final\s*)?\{"
)

# A lambda's capture list that takes something by reference, or its address as in `[answer = &answer]`.
BY_REFERENCE = r"\[\s*(?:[^\[\]]*,\s*)?(?:[A-Za-z_]\w*\s*=\s*)?&[^\[\]]*\]"
HANDED_OUT = [
    ("wrapped in Unowned", re.compile(r"Unowned\s*\(\s*" + BY_REFERENCE)),
    ("given an owner", re.compile(r"\{\s*[^{}\[\];]+?,\s*" + BY_REFERENCE)),
    ("made a Callback", re.compile(r"Callback\s*<[^;{}]*>\s*(?:[A-Za-z_]\w*\s*)?[({]\s*(?:[^;{}\[\]]+?,\s*)?" + BY_REFERENCE)),
    ("added as a listener", re.compile(r"\+=\s*" + BY_REFERENCE)),
]


def strip_comments_and_strings(text):
    """Blanks comments and literals, keeping every line break, so that offsets still give lines."""

    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))

    pattern = r'//[^\n]*|/\*.*?\*/|R"(?P<d>[^(]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\''
    return re.sub(pattern, blank, text, flags=re.S)


def body_end(text, opening, pair="{}"):
    """The offset just past the brace (or the other of the pair) that closes the one at `opening`."""
    depth = 0
    for index in range(opening, len(text)):
        if text[index] == pair[0]:
            depth += 1
        elif text[index] == pair[1]:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


def findings_in(text):
    """(line, coroutine, how) for each callback that captures by reference inside a coroutine's body."""
    code = strip_comments_and_strings(text)
    found = []
    position = 0
    while match := COROUTINE.search(code, position):
        opening = match.end() - 1
        end = body_end(code, opening)
        body = code[opening:end]
        for how, pattern in HANDED_OUT:
            for hit in pattern.finditer(body):
                line = code.count("\n", 0, opening + hit.start()) + 1
                found.append((line, match.group("name") or match.group("trailing"), how))
        position = end
    return sorted(set(found))


def sources(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, _, files in os.walk(path):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(folder, name)


def exceptions(list_name="reply-capture-exceptions.txt"):
    """The (file name, function) pairs of the list beside this script: here the coroutines whose callbacks run on
    the spot."""
    listed = set()
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), list_name)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as entries:
            for entry in entries:
                words = entry.split("#", 1)[0].split()
                if len(words) == 2:
                    listed.add((words[0], words[1]))
    return listed


def main(arguments):
    paths = arguments or [os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")]
    excused = exceptions()
    count = 0
    for path in sources(paths):
        with open(path, encoding="utf-8", errors="replace") as source:
            text = source.read()
        for line, name, how in findings_in(text):
            if (os.path.basename(path), name) in excused:
                continue
            print(f"{os.path.relpath(path)}:{line}: {name} hands out a callback that captures by reference ({how})")
            count += 1
    if count:
        print(f"{count} callback(s) may outlive the coroutine whose locals they capture: await a TaskSource instead")
    return 1 if count else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
