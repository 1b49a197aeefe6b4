#!/usr/bin/python3
"""Fails on code that takes a cancelled wait for a failure.

A wait ends with CancelledError when what it awaits will never finish: the task was cancelled, its owner ended, or
the source that would have answered was let go. That is no fault; a coroutine that lets it escape ends quietly. The
check holds four rules, none of which asks how a catch reports (a log, a toast, a signal or a flag all count alike):

- A broad catch (`...`, `std::exception`, `std::runtime_error` or the client's root `Error`, under any namespace that
  sees the engine's names, engine/base/Namespaces.h, and through an alias that the file declares, whatever its cv-
  qualifiers) whose try block holds a wait (`co_await`, a task's `Result()`, `rethrow_exception` of an error that a
  callback delivered, or a call of a function of the same file that waits so without suspending) needs a cancellation
  clause before it in the same try, unless a nested try inside the block already keeps the wait's cancellations from
  it, or the broad clause does nothing but `throw;`.
- A cancellation clause (of `CancelledError` or a type that derives from it in src/, such as
  `PromiseCancelledException`, however named) lets the cancellation through (`throw;`) or ends quietly (`return;` or
  `co_return;`), and before that may only release its own state: assign a member a value that calls nothing
  (`m_isBusy = false;`), `--` a member, or `.reset()` or `.clear()` one. Anything else, a log, a signal, a call, a
  flag or a state that names a failure (`m_failed = true;`, `m_state = State::Failed;`), a value handed on, or
  carrying on after the try, reports the cancellation or acts on it as if it were an outcome.
- An if on a task's `HasSucceeded()` that acts on the other outcome too (it has an else, or the read is negated)
  takes a cancellation for a failure, unless it tells a cancelled task apart: its condition or its branches test
  that task's `IsCancelled()`, or the function leaves on it before the if.
- A promise's failure handler, handed to `OnFailed` written in place or as a method of the same file, takes a
  cancellation for a failure unless it tests it (`failure.As<CancelledError>()` or a derived type), hands the failure
  itself on (a call whose one argument is the failure), or only releases its state and lets go of what it holds
  (`Dispose()`, `reset()`, `clear()`, `release()`). A handler held in a local variable that a lambda of the same
  function was assigned to is read too; one handed in from elsewhere (a parameter, a member) is not.

A macro that holds a catch, a try or a wait is refused, as the check does not expand macros.

A site that must take cancellations as it does is listed in cancel-catch-exceptions.txt beside this script, under a
comment that gives its reason, one a line:

    <path from src/> <function> <what> <n>: <clause>

where <what>, <n> and <clause> are as the finding prints them: the clause as `catch (<type>)` without the variable's
name, `HasSucceeded()` or `OnFailed`; its place among the sites of that kind in the file's functions of that name,
counted from 1; and the words of its body, comments left out, cut after CLAUSE_WORDS characters, so that another
clause in its place is not excused by it. An entry that matches no finding fails the check as stale, and so do one
whose file is gone and one without a reason.

Usage: check-cancel-catches.py [PATH...]. Without paths it reads src/, every file of C or C++ (the extensions that the
include check reads). Prints each finding as "file:line: text [entry]" and exits with 1 when there is any, or any
stale or unexplained exception."""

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
_spec = importlib.util.spec_from_file_location("check_includes", os.path.join(HERE, "check-includes.py"))
_check_includes = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_check_includes)
# Every extension that a C or C++ source or header of the tree could carry, as the include check reads them.
CODE = _check_includes.CODE

TRY = re.compile(r"\btry\s*\{")
CATCH = re.compile(r"\s*catch\s*\((?P<what>[^()]*)\)\s*\{")
# Where a cancellation arrives: a wait, the result of a task read by hand, or an error handed over and rethrown.
WAITS = r"\bco_await\b|(?:\.|->)\s*Result\s*\(\s*\)|\brethrow_exception\s*\("
# What waits without suspending, and so throws a cancellation into the function that calls it.
SYNCHRONOUS_WAITS = re.compile(r"(?:\.|->)\s*Result\s*\(\s*\)|\brethrow_exception\s*\(")
COROUTINE = re.compile(r"\bco_(?:await|return|yield)\b")
# The namespaces in which the engine's names, its root Error among them, are seen unqualified.
NAMESPACES = os.path.join(SRC, "engine", "base", "Namespaces.h")
USING_NAMESPACE = re.compile(r"namespace\s+(\w+)\s*\{\s*using\s+namespace\s+(\w+)\s*;")
# The types whose catch takes a CancelledError as well, besides the client's root Error.
STANDARD_BASES = ("std::exception", "std::runtime_error")
# A cancellation's own type, and those that derive from it.
CANCELLATIONS = ("CancelledError",)
DERIVED = re.compile(r"\b(?:struct|class)\s+(?P<name>\w+)\s*(?:final\s*)?:\s*(?:public\s+)?(?:[\w:]*::)?(?P<base>\w+)\s*[{,]")
ALIAS = re.compile(r"\busing\s+(?P<name>\w+)\s*=\s*(?:typename\s+)?(?P<type>[\w:\s<>]+?)\s*;")
TYPEDEF = re.compile(r"\btypedef\s+(?P<type>[\w:\s<>]+?)\s+(?P<name>\w+)\s*;")
# What a cancellation clause may do before it ends: release the state of its own object, calling nothing.
MEMBER = r"(?:this\s*->\s*)?m_\w+"
RELEASES = re.compile(
    rf"^(?:{MEMBER}\s*=\s*(?:[^;(){{}}=<>]+|\{{\s*\}})|{MEMBER}\s*\.\s*(?:reset|clear)\s*\(\s*\)|--\s*{MEMBER}|{MEMBER}\s*--)$"
)
# A flag or state set to a failure reports one, as a log does.
FAILURE_WORDS = re.compile(r"fail|error|fault", re.IGNORECASE)
ENDS = re.compile(r"^(?:throw|return|co_return)$")
HAS_SUCCEEDED = re.compile(r"(?P<task>[A-Za-z_][\w.]*(?:\s*->\s*\w+)*)\s*(?:\.|->)\s*HasSucceeded\s*\(\s*\)")
IF = re.compile(r"\bif\s*\(")
# The name of the function whose body a brace opens, with its parameters and qualifiers between.
FUNCTION = re.compile(r"(?P<name>~?[A-Za-z_][\w:]*)\s*\([^;{}]*\)[^;{}()]*\{$")
FUNCTIONS = re.compile(r"(?P<name>~?[A-Za-z_][\w:]*)\s*\([^;{}]*\)[^;{}()=]*\{")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "co_return", "co_await", "sizeof", "decltype"}
# A macro that holds a catch or a wait, which the check would not see where the macro is used.
DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(?P<name>\w+)(?P<body>(?:\\\n|[^\n])*)", re.MULTILINE)
HIDDEN = re.compile(r"\b(?:try|catch|co_await|co_return|co_yield|rethrow_exception|OnFailed)\b|(?:\.|->)\s*Result\s*\(")
# A promise's failure handler, and what it may do with a failure without telling a cancellation apart: hand it on
# unchanged, or release its own object's state.
ON_FAILED = re.compile(r"(?:\.|->)\s*OnFailed\s*\(")
LAMBDA = re.compile(r"\[[^\[\]]*\]\s*\((?P<parameters>[^()]*)\)[^{;]*\{")
# Letting go of what a handler holds, which tells no one of an outcome.
DISPOSES = re.compile(
    r"^(?:for\s*\([^;]*\)\s*)?(?:[\w.\[\]*]|->)*(?:\.|->|\b)(?:Dispose|reset|clear|release)\s*\(\s*\)$"
)
# A handler held in a variable, such as a local `const auto forward = Unowned([promise](...) {...});`.
HELD = re.compile(r"^\s*(?:Unowned\s*\(\s*|std\s*::\s*move\s*\(\s*)?([A-Za-z_]\w*)\s*\)?\s*$")
METHOD = re.compile(r"^\s*\{\s*this\s*,\s*&(?P<name>[\w:]+)\s*\}\s*$")
ENTRY = re.compile(r"^(?P<path>\S+)\s+(?P<function>\S+)\s+(?P<what>.+?)\s+(?P<n>\d+):\s*(?P<clause>.*)$")
# How much of a clause an exception names: enough to tell it from the others of its function.
CLAUSE_WORDS = 120

BROAD_CATCH = "catches {} around a wait, cancellations too: catch CancelledError before it"
CANCELLATION_CLAUSE = "does more with a cancellation than let it through or end quietly"
SUCCEEDED = "takes a cancelled task for a failed one: test its IsCancelled() too"
FAILURE_HANDLER = "takes a cancelled promise for a failed one: test failure.As<CancelledError>() first"
MACRO = "hides a catch or a wait in a macro, which the check cannot read: write it out where it is used"


def engine_namespaces(path=NAMESPACES):
    """The namespaces in which the engine's names are seen unqualified, Engine among them."""
    seen = {"Engine"}
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as file:
            pairs = USING_NAMESPACE.findall(strip_comments_and_strings(file.read()))
        while True:
            more = {name for name, used in pairs if used in seen} - seen
            if not more:
                break
            seen |= more
    return frozenset(seen)


ENGINE_NAMESPACES = engine_namespaces()


def derived_cancellations(code, known=CANCELLATIONS):
    """The cancellation types that a text declares, with those already known."""
    pairs = [(match["name"], match["base"]) for match in DERIVED.finditer(code)]
    found = set(known)
    while more := {name for name, base in pairs if base in found} - found:
        found |= more
    return tuple(sorted(found))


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
    """(start, block's opening, block's end, statement's end, [(what, clause's start, body's start, body's end)]) for
    each try."""
    for match in TRY.finditer(code):
        opening = match.end() - 1
        end = body_end(code, opening)
        clauses = []
        position = end
        while clause := CATCH.match(code, position):
            clause_end = body_end(code, clause.end() - 1)
            start = clause.start() + len(clause.group(0)) - len(clause.group(0).lstrip())
            clauses.append((" ".join(clause.group("what").split()), start, clause.end(), clause_end - 1))
            position = clause_end
        yield match.start(), opening, end, position, clauses


def statements(body):
    """The statements of a clause's body, or None when it holds a block of its own."""
    if "{" in body or "}" in body:
        return None
    return [" ".join(part.split()) for part in body.split(";") if part.strip()]


def only_rethrows(body):
    return statements(body) == ["throw"]


def releases(part):
    """Whether a statement only releases its own object's state: a flag or a state set to a failure reports one."""
    return bool(RELEASES.match(part)) and not FAILURE_WORDS.search(part)


def ends_quietly(body):
    """Whether a cancellation clause lets the cancellation through or ends, after releasing only its own state."""
    parts = statements(body)
    return bool(parts) and bool(ENDS.match(parts[-1])) and all(releases(part) for part in parts[:-1])


def rethrows(body):
    return re.search(r"\bthrow\s*;\s*$", body) is not None


class Types:
    """What a file's catch clauses name: the aliases it declares, and the cancellation types it knows."""

    def __init__(self, code, cancellations=CANCELLATIONS):
        self.aliases = {match["name"]: match["type"] for match in (*ALIAS.finditer(code), *TYPEDEF.finditer(code))}
        self.cancellations = derived_cancellations(code, cancellations)

    def base(self, what):
        """The type that a clause catches, without cv-qualifiers, reference, variable or leading ::, aliases
        followed."""
        what = re.sub(r"\b(?:const|volatile)\b", " ", what)
        if "&" in what or "*" in what:
            what = what[: max(what.rfind("&"), what.rfind("*"))].replace("&", " ").replace("*", " ")
        elif len(what.split()) > 1:
            what = " ".join(what.split()[:-1])
        name = re.sub(r"\s+", "", what).lstrip(":")
        seen = set()
        while (last := name.split("::")[-1]) in self.aliases and last not in seen:
            seen.add(last)
            name = re.sub(r"\s+", "", self.aliases[last]).lstrip(":")
        return name

    def cancelled(self, what):
        name = self.base(what)
        return name != "..." and name.split("::")[-1] in self.cancellations

    def broad(self, what):
        name = self.base(what)
        if name == "..." or name in STANDARD_BASES:
            return True
        qualifier, _, last = name.rpartition("::")
        return last == "Error" and (not qualifier or qualifier in ENGINE_NAMESPACES)

    def takes_cancellations(self, what):
        return self.cancelled(what) or self.broad(what)


def lets_cancellations_out(code, clauses, types):
    """Whether a cancellation from the try block leaves the statement: no clause takes it, or the one that does
    rethrows."""
    for what, _, opening, close in clauses:
        if types.takes_cancellations(what):
            return rethrows(code[opening:close])
    return True


def caught_type(what):
    """The caught type without the variable's name: `const std::exception&`."""
    return re.sub(r"([&*])\s*[A-Za-z_]\w*$", r"\1", what)


def functions(code):
    """(name without its qualifiers, body's opening, body's end) of each function that the text defines."""
    for match in FUNCTIONS.finditer(code):
        name = match["name"].split("::")[-1]
        if name not in KEYWORDS:
            opening = match.end() - 1
            yield name, opening, body_end(code, opening)


def waiting_helpers(code, statements_, types):
    """The functions of the text that wait without suspending, by hand or through another such function, and so
    throw a cancellation into their callers: a try inside that ends the cancellations of its waits keeps them in."""
    defined = []
    for name, opening, end in functions(code) if SYNCHRONOUS_WAITS.search(code) and statements_ else ():
        body = list(code[opening:end])
        for start, _, _, close, clauses in statements_:
            if opening < start < end and not lets_cancellations_out(code, clauses, types):
                body[start - opening : close - opening] = " " * (close - start)
        defined.append((name, "".join(body), code[opening:end]))
    helpers = set()
    while defined:
        calls = re.compile(rf"\b(?:{'|'.join(map(re.escape, sorted(helpers)))})\s*\(") if helpers else None
        more = {
            name
            for name, body, whole in defined
            if name not in helpers
            and not COROUTINE.search(whole)
            and (SYNCHRONOUS_WAITS.search(body) or (calls and calls.search(body)))
        }
        if not more:
            break
        helpers |= more
    return helpers


def waits_pattern(helpers):
    return re.compile(WAITS + "".join(rf"|\b{re.escape(name)}\s*\(" for name in sorted(helpers)))


def holds_a_wait(code, statements_, opening, end, types, waits):
    """Whether the try block holds a wait whose cancellation reaches its clauses: a nested try that ends the
    cancellations of its own waits keeps them from this one."""
    block = list(code[opening:end])
    for nested_start, _, _, nested_end, nested_clauses in statements_:
        if opening < nested_start < end and not lets_cancellations_out(code, nested_clauses, types):
            block[nested_start - opening : nested_end - opening] = " " * (nested_end - nested_start)
    return bool(waits.search("".join(block)))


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


def if_end(code, close):
    """The offset just past an if statement whose condition closes at `close`, with its else branches."""
    end = statement_end(code, close)
    while match := re.match(r"\s*else\b", code[end:]):
        end = statement_end(code, end + match.end())
    return end


def succeeded_reads(code):
    """(offset, function, statement's end, message or None) for each read of a task's HasSucceeded() in the
    condition of an if. It takes a cancellation for a failure when the if acts on the other outcome (it is negated,
    or has an else) and tells a cancelled task apart nowhere on the way there: in its condition, in its branches, or
    by leaving the function on the task's IsCancelled() before it."""
    if "HasSucceeded" not in code:
        return
    conditions = [(match.end() - 1, body_end(code, match.end() - 1, "()")) for match in IF.finditer(code)]
    for read in HAS_SUCCEEDED.finditer(code):
        condition = next(((opening, close) for opening, close in conditions if opening < read.start() < close), None)
        if not condition:
            continue
        function, opening = enclosing_function(code, read.start())
        negated = re.search(r"!\s*$", code[: read.start()]) is not None
        end = if_end(code, condition[1])
        has_else = re.match(r"\s*else\b", code[statement_end(code, condition[1]) :]) is not None
        task = re.escape(read.group("task").replace(" ", ""))
        cancelled = rf"{task}\s*(?:\.|->)\s*IsCancelled\s*\(\s*\)"
        told_apart = re.search(cancelled, code[condition[0] : end]) is not None
        before = code[max(opening, 0) : condition[0]]
        left = re.search(rf"\bif\s*\(\s*{cancelled}\s*\)\s*\{{?\s*(?:co_return|return|throw)\b", before)
        acts = (negated or has_else) and not told_apart and not left
        yield read.start(), function, end, SUCCEEDED if acts else None


def failure_handlers(code, types):
    """(offset, function, body's start, body's end, message or None) for each failure handler handed to a promise's
    OnFailed that is written in place, or is a method of the text's. It takes a cancellation for a failure unless it
    hands the failure on unchanged, only releases its own state, or tells a cancellation apart."""
    if "OnFailed" not in code:
        return
    defined = {}
    for name, opening, end in functions(code):
        defined.setdefault(name, (opening, end))
    told_apart = re.compile(
        rf"\bAs\s*<\s*(?:[\w:]*::)?(?:{'|'.join(types.cancellations)})\s*>\s*\(|\bIsCancelled\s*\("
    )
    for match in ON_FAILED.finditer(code):
        close = body_end(code, match.end() - 1, "()") - 1
        argument = code[match.end() : close]
        function, function_opening = enclosing_function(code, match.start())
        if (held := HELD.match(argument)) and (lambda_ := held_lambda(code, function_opening, match.start(), held[1])):
            opening, parameters = lambda_
        elif lambda_ := LAMBDA.search(argument):
            opening = match.end() + lambda_.end() - 1
            parameters = lambda_["parameters"]
        elif (method := METHOD.match(argument)) and method["name"].split("::")[-1] in defined:
            opening, _ = defined[method["name"].split("::")[-1]]
            parameters = code[code.rfind("(", 0, opening) : opening]
        else:
            continue
        end = body_end(code, opening) - 1
        body = code[opening + 1 : end]
        failure = re.search(r"(\w+)\s*\)?\s*$", parameters.rstrip(") \n\t"))
        name = failure.group(1) if failure and "&" in parameters else None
        parts = statements(body)
        hands_on = name is not None and parts is not None and any(
            re.fullmatch(rf"(?:[\w.\[\]]|->)+\s*\(\s*{name}\s*\)", part) for part in parts
        )
        quiet = parts is not None and all(
            releases(part) or DISPOSES.match(part)
            or (name is not None and re.fullmatch(rf"(?:[\w.\[\]]|->)+\s*\(\s*{name}\s*\)", part))
            for part in parts
        )
        quiet = quiet and (hands_on or all(not re.search(r"\(", part) or DISPOSES.match(part) for part in parts))
        message = None if quiet or told_apart.search(body) else FAILURE_HANDLER
        yield match.start(), function, opening + 1, end, message


def held_lambda(code, opening, end, name):
    """(body's opening, parameters) of the lambda last assigned to a local variable of that name between a function's
    opening and a place in it, or None."""
    if opening < 0:
        return None
    assigned = None
    for assigned in re.finditer(rf"\b{re.escape(name)}\s*=\s*(?:Unowned\s*\(\s*)?(?=\[)", code[opening:end]):
        pass
    if assigned is None:
        return None
    start = opening + assigned.end()
    lambda_ = LAMBDA.match(code, start)
    return (lambda_.end() - 1, lambda_["parameters"]) if lambda_ else None


def macros(code):
    """(offset, name) of each macro that hides a catch or a wait."""
    for match in DEFINE.finditer(code):
        if HIDDEN.search(match["body"]):
            yield match.start(), match["name"]


def strip_comments(text):
    """The text with its comments blanked, its literals kept, every offset in its place."""
    pattern = r'(?P<keep>R"(?P<d>[^(]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\')|//[^\n]*|/\*.*?\*/'
    return re.sub(pattern, lambda m: m[0] if m["keep"] else re.sub(r"[^\n]", " ", m[0]), text, flags=re.S)


def clause_text(text, start, end):
    """How an exception names a clause: the words of its body, comments left out, cut after CLAUSE_WORDS
    characters."""
    words = " ".join(text[start:end].split())
    return words if len(words) <= CLAUSE_WORDS else words[:CLAUSE_WORDS] + "..."


def findings_in(text, cancellations=CANCELLATIONS):
    """(line, function, what, n, message, clause) for each site that takes a cancellation for a failure; `what` and
    `n` pin the site within the functions of that name, and `clause` names its body, as an exception names it."""
    code = strip_comments_and_strings(text)
    words = strip_comments(text)
    types = Types(code, cancellations)
    statements_ = list(try_statements(code))
    waits = waits_pattern(waiting_helpers(code, statements_, types))
    sites = []  # (offset, function, what, message or None, clause's start, clause's end)
    for start, opening, end, _, clauses in statements_:
        function, _ = enclosing_function(code, start)
        waiting = holds_a_wait(code, statements_, opening, end, types, waits)
        cancellation_seen = False
        for what, clause_start, body_start, body_close in clauses:
            body = code[body_start:body_close]
            message = None
            if types.cancelled(what):
                cancellation_seen = True
                if not ends_quietly(body):
                    message = CANCELLATION_CLAUSE
            elif types.broad(what) and waiting and not cancellation_seen and not only_rethrows(body):
                message = BROAD_CATCH.format(f"({caught_type(what)})")
            sites.append((clause_start, function, f"catch ({caught_type(what)})", message, body_start, body_close))
    for read, function, end, message in succeeded_reads(code):
        sites.append((read, function, "HasSucceeded()", message, read, end))
    for offset, function, body_start, body_close, message in failure_handlers(code, types):
        sites.append((offset, function, "OnFailed", message, body_start, body_close))
    for offset, name in macros(code):
        sites.append((offset, "-", f"#define {name}", MACRO, offset, code.find("\n", offset)))
    found = []
    counts = {}
    for offset, function, what, message, clause_start, clause_end in sorted(sites):
        counts[(function, what)] = counts.get((function, what), 0) + 1
        if message:
            line = code.count("\n", 0, offset) + 1
            clause = clause_text(words, clause_start, clause_end)
            found.append((line, function, what, counts[(function, what)], message, clause))
    return found


def parse_exceptions(text):
    """({(path, function, what, n, clause): line}, [problem]) of an exceptions list: each entry under a comment that
    gives its reason, as the module's text describes."""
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
            key = (
                match["path"],
                match["function"],
                " ".join(match["what"].split()),
                int(match["n"]),
                " ".join(match["clause"].split()),
            )
            entries[key] = number
    return entries, problems


def judge(findings, entries, paths_read, exists=lambda path: True):
    """(findings that no entry excuses, entries that excuse nothing, entries whose file is gone), where a finding is
    (path, line, function, what, n, message, clause) and only the entries of the paths read can excuse nothing."""
    keys = {(path, function, what, n, clause) for path, _, function, what, n, _, clause in findings}
    open_findings = [
        finding for finding in findings if (finding[0], *finding[2:5], finding[6]) not in entries
    ]
    gone = sorted((line, key) for key, line in entries.items() if not exists(key[0]))
    stale = sorted(
        (line, key) for key, line in entries.items() if key[0] in paths_read and key not in keys and exists(key[0])
    )
    return open_findings, stale, gone


def sources(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, _, files in sorted(os.walk(path)):
            for name in sorted(files):
                if name.endswith(CODE):
                    yield os.path.join(folder, name)


def place(path):
    """A file's path from src/, as an exception names it."""
    absolute = os.path.abspath(path)
    return os.path.relpath(absolute, SRC) if absolute.startswith(SRC + os.sep) else os.path.relpath(absolute)


def read(path):
    with open(path, encoding="utf-8-sig", errors="replace") as source:
        return source.read()


def main(arguments):
    paths = arguments or [SRC]
    entries, problems = parse_exceptions(read(os.path.join(HERE, "cancel-catch-exceptions.txt")))
    texts = {path: read(path) for path in dict.fromkeys(sources(paths))}
    # A cancellation type may be declared in any file of src/, as the compiler sees it wherever it is included.
    declaring = [texts.get(path) or read(path) for path in sources([SRC]) if path not in texts] + list(texts.values())
    known = CANCELLATIONS
    for text in (text for text in declaring if "Cancel" in text):
        known = derived_cancellations(strip_comments_and_strings(text), known)
    findings = []
    for path, text in texts.items():
        for line, function, what, n, message, clause in findings_in(text, known):
            findings.append((place(path), line, function or "-", what, n, message, clause))
    exists = lambda path: os.path.isfile(os.path.join(SRC, path))
    open_findings, stale, gone = judge(findings, entries, {place(path) for path in texts}, exists)
    for path, line, function, what, n, message, clause in open_findings:
        print(f"{path}:{line}: {function} {message} [{path} {function} {what} {n}: {clause}]")
    for problem in problems:
        print(f"scripts/cancel-catch-exceptions.txt:{problem}")
    for line, key in stale:
        print(f"scripts/cancel-catch-exceptions.txt:{line}: stale, it excuses nothing: {entry_text(key)}")
    for line, key in gone:
        print(f"scripts/cancel-catch-exceptions.txt:{line}: its file is gone: {entry_text(key)}")
    if open_findings:
        print(f"{len(open_findings)} site(s) take a cancelled wait for a failure")
    return 1 if open_findings or problems or stale or gone else 0


def entry_text(key):
    path, function, what, n, clause = key
    return f"{path} {function} {what} {n}: {clause}"


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
