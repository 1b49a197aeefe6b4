#!/usr/bin/python3
"""Fails on code that takes a cancelled wait for a failure.

A wait ends with CancelledError when what it awaits will never finish: the task was cancelled, its owner ended, or
the source that would have answered was let go. That is no fault; a coroutine that lets it escape ends quietly. The
check holds three rules, none of which asks how a catch reports (a log, a toast, a signal or a flag all count alike):

- A broad catch (`...`, `std::exception`, `std::runtime_error` or the client's root `Error`) whose try block holds a
  wait (`co_await`, a task's `Result()`, or `std::rethrow_exception` of an error that a callback delivered) needs a
  `catch (const CancelledError&)` before it in the same try, unless a nested try inside the block already keeps the
  wait's cancellations from it, or the broad clause does nothing but `throw;`.
- A cancellation clause lets the cancellation through (`throw;`) or ends quietly (`return;` or `co_return;`), and
  before that may only release its own state: assign a member a value that calls nothing (`m_isBusy = false;`),
  `--` a member, or `.reset()` or `.clear()` one. Anything else, a log, a signal, a call, a value handed on, or
  carrying on after the try, reports the cancellation or acts on it as if it were an outcome.
- An if on a task's `HasSucceeded()` that acts on the other outcome too (it has an else, or the read is negated)
  takes a cancellation for a failure, unless the function also tests that task's `IsCancelled()`.

A site that must take cancellations as it does is listed in cancel-catch-exceptions.txt beside this script, under a
comment that gives its reason, one a line:

    <path from src/> <function> <what> <n>

where <what> and <n> are as the finding prints them: the clause as `catch (<type>)` without the variable's name, or
`HasSucceeded()`, and its place among the clauses of that type (or the reads of `HasSucceeded()`) in the file's
functions of that name, counted from 1. An entry that matches no finding fails the check as stale, and so does one
without a reason.

Usage: check-cancel-catches.py [PATH...]. Without paths it reads src/. Prints each finding as "file:line: text [entry]"
and exits with 1 when there is any, or any stale or unexplained exception."""

import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.normpath(os.path.join(HERE, "..", "src"))
_spec = importlib.util.spec_from_file_location("reply_captures", os.path.join(HERE, "check-reply-captures.py"))
_reply_captures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_reply_captures)
strip_comments_and_strings = _reply_captures.strip_comments_and_strings
body_end = _reply_captures.body_end
sources = _reply_captures.sources

TRY = re.compile(r"\btry\s*\{")
CATCH = re.compile(r"\s*catch\s*\((?P<what>[^()]*)\)\s*\{")
# Where a cancellation arrives: a wait, the result of a task read by hand, or an error handed over and rethrown.
WAITS = re.compile(r"\bco_await\b|(?:\.|->)\s*Result\s*\(\s*\)|\bstd\s*::\s*rethrow_exception\s*\(")
# The types whose catch takes a CancelledError as well; the last names the client's root of errors.
BROAD = re.compile(
    r"^(?:\.\.\.|(?:const\s+)?(?:std::exception|std::runtime_error|(?:Engine::|Tavro::)?Error)\b[\s&\w]*)$"
)
CANCELLED = re.compile(r"^(?:const\s+)?(?:\w+::)*CancelledError\b")
# What a cancellation clause may do before it ends: release the state of its own object, calling nothing.
MEMBER = r"(?:this\s*->\s*)?m_\w+"
RELEASES = re.compile(
    rf"^(?:{MEMBER}\s*=\s*(?:[^;(){{}}=<>]+|\{{\s*\}})|{MEMBER}\s*\.\s*(?:reset|clear)\s*\(\s*\)|--\s*{MEMBER}|{MEMBER}\s*--)$"
)
ENDS = re.compile(r"^(?:throw|return|co_return)$")
HAS_SUCCEEDED = re.compile(r"(?P<task>[A-Za-z_][\w.]*(?:\s*->\s*\w+)*)\s*(?:\.|->)\s*HasSucceeded\s*\(\s*\)")
IF = re.compile(r"\bif\s*\(")
# The name of the function whose body a brace opens, with its parameters and qualifiers between.
FUNCTION = re.compile(r"(?P<name>~?[A-Za-z_][\w:]*)\s*\([^;{}]*\)[^;{}()]*\{$")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "co_return", "co_await", "sizeof", "decltype"}
ENTRY = re.compile(r"^(?P<path>\S+)\s+(?P<function>\S+)\s+(?P<what>.+?)\s+(?P<n>\d+)$")

BROAD_CATCH = "catches {} around a wait, cancellations too: catch CancelledError before it"
CANCELLATION_CLAUSE = "does more with a cancellation than let it through or end quietly"
SUCCEEDED = "takes a cancelled task for a failed one: test its IsCancelled() too"


def enclosing_function(code, offset):
    """(name, body's opening) of the innermost function whose body holds the offset; ("", -1) outside of any."""
    depth = 0
    for index in range(offset - 1, -1, -1):
        if code[index] == "}":
            depth += 1
        elif code[index] == "{":
            if depth:
                depth -= 1
                continue
            match = FUNCTION.search(code[max(0, index - 400) : index + 1])
            if match and match.group("name").split("::")[-1] not in KEYWORDS:
                return match.group("name"), index
    return "", -1


def try_statements(code):
    """(start, block's opening, block's end, statement's end, [(what, clause's start, body)]) for each try."""
    for match in TRY.finditer(code):
        opening = match.end() - 1
        end = body_end(code, opening)
        clauses = []
        position = end
        while clause := CATCH.match(code, position):
            clause_end = body_end(code, clause.end() - 1)
            start = clause.start() + len(clause.group(0)) - len(clause.group(0).lstrip())
            clauses.append((" ".join(clause.group("what").split()), start, code[clause.end() : clause_end - 1]))
            position = clause_end
        yield match.start(), opening, end, position, clauses


def statements(body):
    """The statements of a clause's body, or None when it holds a block of its own."""
    if "{" in body or "}" in body:
        return None
    return [" ".join(part.split()) for part in body.split(";") if part.strip()]


def only_rethrows(body):
    return statements(body) == ["throw"]


def ends_quietly(body):
    """Whether a cancellation clause lets the cancellation through or ends, after releasing only its own state."""
    parts = statements(body)
    return bool(parts) and bool(ENDS.match(parts[-1])) and all(RELEASES.match(part) for part in parts[:-1])


def rethrows(body):
    return re.search(r"\bthrow\s*;\s*$", body) is not None


def takes_cancellations(what):
    return bool(CANCELLED.match(what) or BROAD.match(what))


def lets_cancellations_out(clauses):
    """Whether a cancellation from the try block leaves the statement: no clause takes it, or the one that does
    rethrows."""
    for what, _, body in clauses:
        if takes_cancellations(what):
            return rethrows(body)
    return True


def caught_type(what):
    """The caught type without the variable's name: `const std::exception&`."""
    return re.sub(r"([&*])\s*[A-Za-z_]\w*$", r"\1", what)


def holds_a_wait(code, statements_, opening, end):
    """Whether the try block holds a wait whose cancellation reaches its clauses: a nested try that ends the
    cancellations of its own waits keeps them from this one."""
    block = list(code[opening:end])
    for nested_start, _, _, nested_end, nested_clauses in statements_:
        if opening < nested_start < end and not lets_cancellations_out(nested_clauses):
            block[nested_start - opening : nested_end - opening] = " " * (nested_end - nested_start)
    return bool(WAITS.search("".join(block)))


def statement_end(code, position):
    """The offset just past the statement that starts at `position`: a block, or up to its semicolon."""
    position = len(code) - len(code[position:].lstrip())
    if code.startswith("{", position):
        return body_end(code, position)
    depth = 0
    for index in range(position, len(code)):
        if code[index] in "([":
            depth += 1
        elif code[index] in ")]":
            depth -= 1
        elif code[index] == ";" and depth == 0:
            return index + 1
    return len(code)


def succeeded_reads(code):
    """(offset, function, message or None) for each read of a task's HasSucceeded() in the condition of an if. It
    takes a cancellation for a failure when the if acts on the other outcome (it is negated, or has an else) and the
    function tests that task's IsCancelled() nowhere."""
    conditions = [(match.end() - 1, body_end(code, match.end() - 1, "()")) for match in IF.finditer(code)]
    for read in HAS_SUCCEEDED.finditer(code):
        condition = next(((opening, close) for opening, close in conditions if opening < read.start() < close), None)
        if not condition:
            continue
        function, opening = enclosing_function(code, read.start())
        negated = re.search(r"!\s*$", code[: read.start()]) is not None
        after = code[statement_end(code, condition[1]) :]
        has_else = re.match(r"\s*else\b", after) is not None
        body = code[opening : body_end(code, opening)] if opening >= 0 else code
        task = re.escape(read.group("task").replace(" ", ""))
        tested = re.search(rf"{task}\s*(?:\.|->)\s*IsCancelled\s*\(", body) is not None
        yield read.start(), function, SUCCEEDED if (negated or has_else) and not tested else None


def findings_in(text):
    """(line, function, what, n, message) for each site that takes a cancellation for a failure; `what` and `n` pin
    the site within the functions of that name, as an exception names it."""
    code = strip_comments_and_strings(text)
    statements_ = list(try_statements(code))
    sites = []  # (offset, function, what, message or None)
    for start, opening, end, _, clauses in statements_:
        function, _ = enclosing_function(code, start)
        waits = holds_a_wait(code, statements_, opening, end)
        cancellation_seen = False
        for what, clause_start, body in clauses:
            message = None
            if CANCELLED.match(what):
                cancellation_seen = True
                if not ends_quietly(body):
                    message = CANCELLATION_CLAUSE
            elif BROAD.match(what) and waits and not cancellation_seen and not only_rethrows(body):
                message = BROAD_CATCH.format(f"({caught_type(what)})")
            sites.append((clause_start, function, f"catch ({caught_type(what)})", message))
    for read, function, message in succeeded_reads(code):
        sites.append((read, function, "HasSucceeded()", message))
    found = []
    counts = {}
    for offset, function, what, message in sorted(sites):
        counts[(function, what)] = counts.get((function, what), 0) + 1
        if message:
            found.append((code.count("\n", 0, offset) + 1, function, what, counts[(function, what)], message))
    return found


def parse_exceptions(text):
    """({(path, function, what, n): line}, [problem]) of an exceptions list: each entry under a comment that gives
    its reason, as the module's text describes."""
    entries = {}
    problems = []
    reason = False
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if not stripped:
            reason = False
        elif stripped.startswith("#"):
            reason = True
        elif not (match := ENTRY.match(stripped)):
            problems.append(f"{number}: not an entry: {stripped}")
        elif not reason:
            problems.append(f"{number}: gives no reason: {stripped}")
        else:
            key = (match["path"], match["function"], " ".join(match["what"].split()), int(match["n"]))
            entries[key] = number
    return entries, problems


def judge(findings, entries, paths_read):
    """(findings that no entry excuses, entries that excuse nothing), where a finding is (path, line, function, what,
    n, message) and only the entries of the paths read can be stale."""
    keys = {(path, function, what, n) for path, _, function, what, n, _ in findings}
    open_findings = [finding for finding in findings if (finding[0], *finding[2:5]) not in entries]
    stale = sorted((line, key) for key, line in entries.items() if key[0] in paths_read and key not in keys)
    return open_findings, stale


def place(path):
    """A file's path from src/, as an exception names it."""
    absolute = os.path.abspath(path)
    return os.path.relpath(absolute, SRC) if absolute.startswith(SRC + os.sep) else os.path.relpath(absolute)


def main(arguments):
    paths = arguments or [SRC]
    with open(os.path.join(HERE, "cancel-catch-exceptions.txt"), encoding="utf-8") as listed:
        entries, problems = parse_exceptions(listed.read())
    findings = []
    read = set()
    for path in sources(paths):
        with open(path, encoding="utf-8", errors="replace") as source:
            text = source.read()
        read.add(place(path))
        for line, function, what, n, message in findings_in(text):
            findings.append((place(path), line, function or "-", what, n, message))
    open_findings, stale = judge(findings, entries, read)
    for path, line, function, what, n, message in open_findings:
        print(f"{path}:{line}: {function} {message} [{path} {function} {what} {n}]")
    for problem in problems:
        print(f"scripts/cancel-catch-exceptions.txt:{problem}")
    for line, key in stale:
        print(f"scripts/cancel-catch-exceptions.txt:{line}: stale, it excuses nothing: {' '.join(map(str, key))}")
    if open_findings:
        print(f"{len(open_findings)} site(s) take a cancelled wait for a failure")
    return 1 if open_findings or problems or stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
