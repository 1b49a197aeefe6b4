#!/usr/bin/python3
"""Measures how well the include lines of the game in src/ follow one order of its parts, and fails above the bounds.

The parts are those of src/tiers.json, which the build links by: each face, and each folder of a body (so a game
folder with a face is two parts, its face and its body, and one without, such as robots/, is one). The layers below
the game and startup/ are left out. Two figures are judged:
the pairs of parts that include each other, and the share of the include lines between parts that point up in the
best order of the parts, the one with the fewest such lines. That order is found exactly: the parts fall into
strongly connected components, which are ordered one after another, and inside each a search over its subsets finds
the best order.

The bounds are the figures that the game has reached: the check fails when either grows past them, so a change may
only bring the game closer to its tiers; lower them here as the game improves.

Usage: measure-tiers.py [--verbose]. Prints both figures; exits non-zero when either is above its bound."""

import heapq
import importlib.util
import json
import os
import sys
from collections import Counter, defaultdict

# The figures reached so far, which may only fall: the base and the faces whose records localize through it still
# include each other.
MOST_MUTUAL_PAIRS = 9
MOST_AGAINST_PERCENT = 0.3

SCRIPTS = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(SCRIPTS, "..", "src")


def load_check():
    spec = importlib.util.spec_from_file_location("check_includes", os.path.join(SCRIPTS, "check-includes.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


CHECK = load_check()
with open(os.path.join(SRC, CHECK.TIERS), encoding="utf-8") as description:
    PARTS = CHECK.Parts(json.load(description))


def part_of(path):
    """The part of the game that a path under src/ belongs to, or None for what is left out: a face of tiers.json, or
    one folder of a body (the base's body is four parts, one for each of its folders)."""
    name = PARTS.of(path)
    if name is None or PARTS.kind(name) == "layer":
        return None
    if PARTS.kind(name) == "face":
        return name
    return path.split("/", 1)[0]


def include_lines():
    """Every include line between two parts, read and resolved as the include check reads them: (including part,
    included part) with its count."""
    lines = Counter()
    for path, directives, _ in CHECK.scan(os.path.normpath(SRC), None, PARTS):
        source = part_of(path)
        if source is None:
            continue
        for _, included, _ in directives:
            target = part_of(included) if included else None
            if target is not None and target != source and os.path.isfile(os.path.join(SRC, included)):
                lines[source, target] += 1
    return lines


def components(parts, lines):
    """The strongly connected components of the include graph, each a sorted list (Tarjan's, iteratively)."""
    edges = defaultdict(list)
    for source, target in lines:
        edges[source].append(target)
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    for root in parts:
        if root in index:
            continue
        work = [(root, iter(edges[root]))]
        index[root] = low[root] = len(index)
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(edges[child])))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                found.append(sorted(component))
    return found


def best_order(component, lines):
    """The order of a component's parts, lowest first, with the fewest include lines pointing up, and that count.

    A search over the sets of lowest parts, cheapest first: a set's cost counts the lines inside it that point up and
    every line from it to the parts above it, which all will; its estimate adds, for each pair of the parts above,
    the fewer of its lines either way, which no order of them avoids. The first full set reached is the best."""
    size = len(component)
    weight = [[lines.get((source, target), 0) for target in component] for source in component]
    fewer = [[min(weight[a][b], weight[b][a]) for b in range(size)] for a in range(size)]
    full = (1 << size) - 1
    start = sum(fewer[a][b] for a in range(size) for b in range(a + 1, size))
    best = {0: 0}
    came = {0: None}
    queue = [(start, 0, 0, start)]
    while queue:
        estimate, cost, mask, rest = heapq.heappop(queue)
        if cost > best[mask]:
            continue
        if mask == full:
            break
        above = [u for u in range(size) if not mask >> u & 1]
        for v in above:
            step = cost + sum(weight[v][u] for u in above if u != v)
            left = rest - sum(fewer[v][u] for u in above if u != v)
            grown = mask | 1 << v
            if step < best.get(grown, step + 1):
                best[grown] = step
                came[grown] = (mask, v)
                heapq.heappush(queue, (step + left, step, grown, left))
    order, mask = [], full
    while came[mask] is not None:
        mask, v = came[mask]
        order.append(component[v])
    return order[::-1], best[full]


def measure():
    lines = include_lines()
    parts = sorted({part for pair in lines for part in pair})
    # Tarjan's algorithm finds components in reverse topological order: those that others include come first.
    order, against = [], 0
    for component in components(parts, lines):
        placed, cost = best_order(component, lines)
        order.extend(placed)
        against += cost
    mutual = sorted((a, b) for (a, b) in lines if a < b and (b, a) in lines)
    return lines, order, against, mutual


def main():
    verbose = "--verbose" in sys.argv[1:]
    lines, order, against, mutual = measure()
    total = sum(lines.values())
    percent = 100.0 * against / total if total else 0.0
    print(f"parts: {len(order)}; include lines between them: {total}")
    print(f"pairs of parts that include each other: {len(mutual)} (at most {MOST_MUTUAL_PAIRS})")
    print(f"lines against the best order: {against}, {percent:.1f}% (at most {MOST_AGAINST_PERCENT:g}%)")
    if verbose:
        print("best order, lowest first:", " ".join(order))
        for a, b in mutual:
            print(f"  {a} <-> {b}: {lines[a, b]} and {lines[b, a]} lines")
        position = {part: place for place, part in enumerate(order)}
        upward = sorted(((count, pair) for pair, count in lines.items() if position[pair[1]] > position[pair[0]]),
                        reverse=True)
        for count, (source, target) in upward:
            print(f"  up: {source} -> {target}: {count}")
    faults = []
    if len(mutual) > MOST_MUTUAL_PAIRS:
        faults.append(f"{len(mutual)} pairs of parts include each other, more than {MOST_MUTUAL_PAIRS}")
    if round(percent, 1) > MOST_AGAINST_PERCENT:
        faults.append(f"{percent:.1f}% of the include lines point up the best order, more than {MOST_AGAINST_PERCENT:g}%")
    if faults:
        sys.exit("measure-tiers.py: error: " + "; ".join(faults) + " (--verbose lists them)")


if __name__ == "__main__":
    main()
