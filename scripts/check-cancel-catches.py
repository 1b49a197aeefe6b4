#!/usr/bin/python3
"""Fails on a catch that takes a cancelled wait for a failure.

A wait ends with CancelledError when what it awaits will never finish: the task was cancelled, its owner ended, or
the source that would have answered was let go. That is no fault; a coroutine that lets it escape ends quietly. A
`catch (...)`, or a catch of `std::exception`, `std::runtime_error` or `Error`, around a `co_await` or a task's
`Result()` takes it as well, and then logs it as an error or tells the player that something failed. Such a catch
needs a `catch (const CancelledError&)` before it in the same try, which lets the cancellation through (`throw;`) or
ends quietly (`co_return;`). A catch of another, narrower type is fine, and so is a catch that only rethrows.

A catch that must stay as it is, say a boundary that already handles cancellations further up, is listed in
cancel-catch-exceptions.txt beside this script, one "<file name> <function>" a line under its reason, the file's name
without its folder.

Usage: check-cancel-catches.py [PATH...]. Without paths it reads src/. Prints each finding as "file:line: text" and
exits with 1 when there is any."""

import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("reply_captures", os.path.join(HERE, "check-reply-captures.py"))
_reply_captures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_reply_captures)
strip_comments_and_strings = _reply_captures.strip_comments_and_strings
body_end = _reply_captures.body_end
sources = _reply_captures.sources
exceptions = _reply_captures.exceptions

TRY = re.compile(r"\btry\s*\{")
CATCH = re.compile(r"\s*catch\s*\((?P<what>[^()]*)\)\s*\{")
# Where a cancellation arrives: a wait, or the result of a task read by hand.
WAITS = re.compile(r"\bco_await\b|(?:\.|->)\s*Result\s*\(\s*\)")
# The types whose catch takes a CancelledError as well; the last names the client's root of errors.
BROAD = re.compile(r"^(?:\.\.\.|(?:const\s+)?(?:std::exception|std::runtime_error|(?:Engine::)?Error)\b[\s&\w]*)$")
CANCELLED = re.compile(r"^(?:const\s+)?(?:\w+::)*CancelledError\b")
RETHROWS = re.compile(r"\bthrow\s*;\s*\}$")
# A log call: a logging function (LogError, LogApi::Warn, IapLog::Error) or a method of a logger object
# (m_logger.Error).
LOGS = re.compile(r"\bLog\w*\s*(?:::\s*\w+\s*)?\(|\b\w*(?:Log|[Ll]ogger\w*)\s*(?:\.|->|::)\s*\w+\s*\(")
# The name of the function whose body a brace opens, with its parameters and qualifiers between.
FUNCTION = re.compile(r"(?P<name>~?[A-Za-z_][\w:]*)\s*\([^;{}]*\)[^;{}()]*\{$")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "co_return", "co_await", "sizeof", "decltype"}


def enclosing_function(code, offset):
    """The name of the innermost function whose body holds the offset, or "" outside of any."""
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
                return match.group("name")
    return ""


def try_statements(code):
    """(start, block's opening, block's end, statement's end, [(what, clause's start, handler)]) for each try."""
    for match in TRY.finditer(code):
        opening = match.end() - 1
        end = body_end(code, opening)
        clauses = []
        position = end
        while clause := CATCH.match(code, position):
            clause_end = body_end(code, clause.end() - 1)
            start = clause.start() + len(clause.group(0)) - len(clause.group(0).lstrip())
            clauses.append((" ".join(clause.group("what").split()), start, code[clause.end() - 1 : clause_end]))
            position = clause_end
        yield match.start(), opening, end, position, clauses


def takes_cancellations(what):
    return bool(CANCELLED.match(what) or BROAD.match(what))


def lets_cancellations_out(clauses):
    """Whether a cancellation from the try block leaves the statement: no clause takes it, or the one that does
    rethrows."""
    for what, _, handler in clauses:
        if takes_cancellations(what):
            return "throw" in handler
    return True


def findings_in(text):
    """(line, function, caught) for each broad catch around a wait with no catch of CancelledError before it."""
    code = strip_comments_and_strings(text)
    statements = list(try_statements(code))
    found = []
    for start, opening, end, _, clauses in statements:
        # A nested try that ends the cancellations of its own waits keeps them from this one.
        block = list(code[opening:end])
        for nested_start, _, _, nested_end, nested_clauses in statements:
            if opening < nested_start < end and not lets_cancellations_out(nested_clauses):
                block[nested_start - opening : nested_end - opening] = " " * (nested_end - nested_start)
        if not WAITS.search("".join(block)):
            continue
        for what, clause_start, handler in clauses:
            if CANCELLED.match(what):
                break
            flat = " ".join(handler.split())
            if not BROAD.match(what) or (RETHROWS.search(flat) and not LOGS.search(flat)):
                continue
            found.append((code.count("\n", 0, clause_start) + 1, enclosing_function(code, start), what))
    return sorted(set(found))


def main(arguments):
    paths = arguments or [os.path.join(HERE, "..", "src")]
    excused = exceptions("cancel-catch-exceptions.txt")
    count = 0
    for path in sources(paths):
        with open(path, encoding="utf-8", errors="replace") as source:
            text = source.read()
        for line, name, what in findings_in(text):
            if (os.path.basename(path), name) in excused:
                continue
            print(f"{os.path.relpath(path)}:{line}: {name or 'this'} catches ({what}) around a wait, cancellations too")
            count += 1
    if count:
        print(f"{count} catch(es) take a cancelled wait for a failure: catch CancelledError before them")
    return 1 if count else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
