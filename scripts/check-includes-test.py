#!/usr/bin/python3
"""The cases that check-includes.py must flag, and those it must let pass, each on a small tree of its own under a
temporary folder, with a tiers.json of a few parts."""

import importlib.util
import json
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check", os.path.join(HERE, "check-includes.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

FEATURES = ["inventory", "missions", "raid"]
TIERS = {
    "parts": [
        {"name": "engine", "kind": "layer", "folders": ["engine"], "above": []},
        {"name": "protocol", "kind": "layer", "folders": ["protocol"], "above": ["engine"]},
        {"name": "tiles", "kind": "layer", "folders": ["map/tiles"], "above": ["engine"]},
        {"name": "signals", "kind": "face", "folders": ["signals"], "faces": ["core/api", "map/api"]},
        {"name": "core/api", "kind": "face", "folders": ["core/api"], "faces": []},
        {"name": "base", "kind": "body", "folders": ["core"], "above": [], "faces": ["signals", "core/api"]},
        {"name": "inventory/api", "kind": "face", "folders": ["inventory/api"], "bodies": ["base"],
            "faces": ["missions/api"]},
        {"name": "missions/api", "kind": "face", "folders": ["missions/api"], "faces": ["inventory/api"]},
        {"name": "map/api", "kind": "face", "folders": ["map/api"], "faces": []},
        {"name": "raid/api", "kind": "face", "folders": ["raid/api"], "faces": []},
        {"name": "widgets", "kind": "body", "folders": ["widgets"], "above": ["base"]},
        *({"name": name, "kind": "body", "folders": [name], "above": ["widgets"]} for name in FEATURES),
        {"name": "flows", "kind": "body", "folders": ["flows"], "above": FEATURES},
        {"name": "debug", "kind": "body", "folders": ["debug"], "above": FEATURES},
        {"name": "startup", "kind": "layer", "folders": ["startup"], "above": ["flows", "debug"]},
    ]
}

# A tree that passes: each part's header, and the includes that the tiers allow.
TREE = {
    "engine/Object.h": "#pragma once\n",
    "protocol/Raid.h": '#include "engine/Object.h"\n',
    "map/tiles/LatLng.h": "struct LatLng {};\n",
    "signals/SignalBus.h": '#include "engine/Object.h"\n',
    # A face includes the layers below the game and the faces it lists, even one that comes after it.
    "signals/MapSignals.h": '#include "protocol/Raid.h"\n#include "map/tiles/LatLng.h"\n#include "map/api/Region.h"\n'
    '#include "core/api/Time.h"\n',
    "core/api/Time.h": "struct Time {};\n",
    "core/Strings.h": '#include "core/api/Time.h"\n#include "signals/SignalBus.h"\nclass Strings : public Base {};\n',
    # A feature's face includes the body that it lists, and a face that comes after it.
    "inventory/api/Reward.cpp": '#include "core/Strings.h"\n#include "missions/api/IMissions.h"\n',
    "missions/api/IMissions.h": "class IMissions { virtual void Go() = 0; };\n",
    "missions/api/Mission.h": '#include "inventory/api/Reward.h"\n',
    "inventory/api/Reward.h": "struct Reward {};\n",
    "map/api/Region.h": "struct Region {};\n",
    "raid/api/IRaid.h": "class IRaid { virtual void Go() = 0; };\n",
    "widgets/Button.h": '#include "core/Strings.h"\n',
    # A feature's body includes its own folder, any face and the bodies below its tier.
    "missions/bounty/BountyBoardDetails.h": "struct BountyBoardDetails { int Count = 0; };\n",
    "missions/narrative/INarrativeManager.h": "class INarrativeManager { virtual void Go() = 0; };\n",
    "missions/MissionSignals.h": "struct MissionDidEnd {};\n",
    "missions/Board.cpp": '#include "missions/bounty/BountyBoardDetails.h"\n#include "raid/api/IRaid.h"\n'
    '#include "widgets/Button.h"\n#include "core/Strings.h"\n#include "signals/MapSignals.h"\n',
    "raid/Raid.cpp": '#include "missions/api/Mission.h"\n#include "protocol/Raid.h"\n',
    "debug/Tool.h": "class Tool : public Base {};\n",
    "debug/Ledger.h": "struct Ledger {};\n",
    "flows/Flow.h": "class Flow : public Base {};\n",
    "flows/Step.h": "struct Step {};\n",
    # The flows and the tools include every feature's body; startup includes everything.
    "flows/Flow.cpp": '#include "missions/bounty/BountyBoardDetails.h"\n#include "raid/api/IRaid.h"\n',
    "debug/Tool.cpp": '#include "missions/narrative/INarrativeManager.h"\n',
    "startup/Start.cpp": '#include "flows/Flow.h"\n#include "debug/Tool.h"\n#include "core/Strings.h"\n',
    # The headers that the build gives every target, and every target above the engine, before their first lines.
    "../cmake/Precompiled.h": "#include <vector>\n#include <fmt/format.h>\n",
    "../cmake/PrecompiledEngine.h": '#include <vector>\n#include "engine/Object.h"\n',
}


class Link(str):
    """A symbolic link in a case's tree, to the path it holds, from the link's folder."""

# Each case: what it adds to the tree (a file's text, or None to take a file away), what it does to tiers.json, and
# the text that one of the faults must hold, or None where it must pass.
CASES = {
    "the tree as it stands": ({}, None, None),
    "a body includes another feature's record outside its face": (
        {"raid/Bounty.cpp": '#include "missions/bounty/BountyBoardDetails.h"\n'},
        None,
        "src/raid/Bounty.cpp:1: error: includes missions/bounty/BountyBoardDetails.h",
    ),
    "a body includes another feature's interface outside its face": (
        {"raid/Story.cpp": '#include "missions/narrative/INarrativeManager.h"\n'},
        None,
        "src/raid/Story.cpp:1: error: includes missions/narrative/INarrativeManager.h",
    ),
    "a body includes another feature's signals outside its face": (
        {"raid/Listen.cpp": '#include "missions/MissionSignals.h"\n'},
        None,
        "src/raid/Listen.cpp:1: error: includes missions/MissionSignals.h",
    ),
    "the flows include a class of the developers' tools": (
        {"flows/Flow.cpp": '#include "debug/Tool.h"\n'},
        None,
        "src/flows/Flow.cpp:1: error: includes debug/Tool.h",
    ),
    "the flows include a record of the developers' tools": (
        {"flows/Flow.cpp": '#include "debug/Ledger.h"\n'},
        None,
        "src/flows/Flow.cpp:1: error: includes debug/Ledger.h",
    ),
    "the developers' tools include a record of the flows": (
        {"debug/Tool.cpp": '#include "flows/Step.h"\n'},
        None,
        "src/debug/Tool.cpp:1: error: includes flows/Step.h",
    ),
    "the base's body includes a feature's record": (
        {"core/Strings.cpp": '#include "missions/bounty/BountyBoardDetails.h"\n'},
        None,
        "src/core/Strings.cpp:1: error: includes missions/bounty/BountyBoardDetails.h",
    ),
    "a signal header includes a face that signals/ does not list": (
        {"signals/RaidSignals.h": '#include "raid/api/IRaid.h"\n'},
        None,
        "src/signals/RaidSignals.h:1: error: includes raid/api/IRaid.h, but the face signals does not list raid/api",
    ),
    "a signal header includes a body": (
        {"signals/CoreSignals.h": '#include "core/Strings.h"\n'},
        None,
        "src/signals/CoreSignals.h:1: error: includes core/Strings.h",
    ),
    "a signal header includes what stands above the game": (
        {"signals/StartSignals.h": '#include "startup/Start.h"\n', "startup/Start.h": "struct Start {};\n"},
        None,
        "src/signals/StartSignals.h:1: error: includes startup/Start.h",
    ),
    "a face includes a face that it does not list": (
        {"raid/api/Lobby.h": '#include "map/api/Region.h"\n'},
        None,
        "src/raid/api/Lobby.h:1: error: includes map/api/Region.h, but the face raid/api does not list map/api",
    ),
    "a face includes a body that it does not list": (
        {"raid/api/Lobby.cpp": '#include "core/Strings.h"\n'},
        None,
        "src/raid/api/Lobby.cpp:1: error: includes core/Strings.h",
    ),
    "a face lists a face that none of its files includes": (
        {},
        lambda tiers: tiers["parts"][9]["faces"].append("map/api"),
        "src/tiers.json: error: raid/api lists the face map/api",
    ),
    "a face comes after a body that stands on every face": (
        {},
        lambda tiers: tiers["parts"].insert(10, tiers["parts"].pop(9)),
        "src/tiers.json: error: the face raid/api comes after the body widgets",
    ),
    "a part names no part": (
        {},
        lambda tiers: tiers["parts"][-1]["above"].append("tools"),
        "src/tiers.json: error: startup names tools, which is no part",
    ),
    "a layer includes the game": (
        {"protocol/Raid.h": '#include "raid/api/IRaid.h"\n'},
        None,
        "src/protocol/Raid.h:1: error: includes raid/api/IRaid.h",
    ),
    "a file in no part": (
        {"chat/Chat.cpp": '#include "engine/Object.h"\n'},
        None,
        "src/chat/Chat.cpp:1: error: stands in no part",
    ),
    "a listed exception passes": (
        {
            "raid/Bounty.cpp": '#include "missions/bounty/BountyBoardDetails.h"\n',
            "../scripts/include-exceptions.txt": "raid/Bounty.cpp missions/bounty/BountyBoardDetails.h\n",
            "../scripts/include-exceptions.count": "1\n",
        },
        None,
        None,
    ),
    "an exception no longer needed": (
        {
            "../scripts/include-exceptions.txt": "raid/Bounty.cpp missions/bounty/BountyBoardDetails.h\n",
            "../scripts/include-exceptions.count": "1\n",
        },
        None,
        "no longer includes missions/bounty/BountyBoardDetails.h past the rules",
    ),
    "more exceptions than the count allows": (
        {
            "raid/Bounty.cpp": '#include "missions/bounty/BountyBoardDetails.h"\n',
            "../scripts/include-exceptions.txt": "raid/Bounty.cpp missions/bounty/BountyBoardDetails.h\n",
            "../scripts/include-exceptions.count": "0\n",
        },
        None,
        "lists 1 includes, more than the 0",
    ),
    # Each part reaches what its own entry names, not what the faces it lists reach.
    "a face includes a body that a face it lists stands on": (
        {"missions/api/Goal.cpp": '#include "core/Strings.h"\n'},
        None,
        "src/missions/api/Goal.cpp:1: error: includes core/Strings.h, but the face missions/api stands only on",
    ),
    "the base's body includes a face that only a face it lists lists": (
        {"ui/api/View.h": '#include "core/api/Time.h"\n', "core/View.cpp": '#include "ui/api/View.h"\n'},
        lambda tiers: (
            tiers["parts"].insert(5, {"name": "ui/api", "kind": "face", "folders": ["ui/api"], "faces": ["core/api"]}),
            tiers["parts"][6].update(faces=["signals", "ui/api"]),
        ),
        "src/core/Strings.h:1: error: includes core/api/Time.h, but the body base does not list core/api",
    ),
    # The includes are read as the preprocessor reads them.
    "a path through ./": (
        {"raid/Bounty.cpp": '#include "./missions/bounty/BountyBoardDetails.h"\n'},
        None,
        "src/raid/Bounty.cpp:1: error: includes ./missions/bounty/BountyBoardDetails.h, a path that folds to",
    ),
    "a path through ..": (
        {"raid/Bounty.cpp": '#include "raid/../missions/bounty/BountyBoardDetails.h"\n'},
        None,
        "src/raid/Bounty.cpp:1: error: includes raid/../missions/bounty/BountyBoardDetails.h, a path that folds to",
    ),
    "a path that leaves src/": (
        {"raid/Bounty.cpp": '#include "raid/../../scripts/Notes.h"\n', "../scripts/Notes.h": ""},
        None,
        "src/raid/Bounty.cpp:1: error: includes raid/../../scripts/Notes.h, a path that leaves src/",
    ),
    "a comment before the include": (
        {"raid/Bounty.cpp": '/* the board */ #include "missions/bounty/BountyBoardDetails.h"\n'},
        None,
        "src/raid/Bounty.cpp:1: error: includes missions/bounty/BountyBoardDetails.h, but the body raid",
    ),
    "the digraph %: for #": (
        {"raid/Bounty.cpp": '%:include "missions/bounty/BountyBoardDetails.h"\n'},
        None,
        "src/raid/Bounty.cpp:1: error: includes missions/bounty/BountyBoardDetails.h, but the body raid",
    ),
    "a line continuation": (
        {
            "raid/Bounty.cpp": '// the board\n#inc\\\nlude \\\n "missions/bounty/BountyBoardDetails.h"\n'
            '#include "x/Y.h"\n'
        },
        None,
        "src/raid/Bounty.cpp:2: error: includes missions/bounty/BountyBoardDetails.h, but the body raid",
    ),
    "an include through a macro": (
        {"raid/Bounty.cpp": '#define BOARD "missions/bounty/BountyBoardDetails.h"\n#include BOARD\n'},
        None,
        "src/raid/Bounty.cpp:2: error: #include BOARD, a path that the check cannot read",
    ),
    "an include_next": (
        {"raid/Bounty.cpp": '#include_next "missions/bounty/BountyBoardDetails.h"\n'},
        None,
        "src/raid/Bounty.cpp:1: error: #include_next, which the check does not follow",
    ),
    "an inline file": (
        {"raid/Bounty.inl": '#include "missions/bounty/BountyBoardDetails.h"\n'},
        None,
        "src/raid/Bounty.inl:1: error: includes missions/bounty/BountyBoardDetails.h, but the body raid",
    ),
    "a .hpp in a new folder": (
        {"chat/Chat.hpp": '#include "engine/Object.h"\n'},
        None,
        "src/chat/Chat.hpp:1: error: stands in no part",
    ),
    "a header of another extension that a file includes": (
        {"raid/Bounty.cpp": '#include "raid/Bounty.table"\n', "raid/Bounty.table": '#include "flows/Step.h"\n'},
        None,
        "src/raid/Bounty.table:1: error: includes flows/Step.h, but the body raid",
    ),
    "a path that the compiler resolves beside the including file": (
        {"core/Probe.cpp": '#include "api/Time.h"\n'},
        None,
        "src/core/Probe.cpp:1: error: includes api/Time.h, a path that the compiler resolves beside the including "
        "file, to core/api/Time.h",
    ),
    "a path that resolves both beside the including file and from src/": (
        {"flows/Probe.cpp": '#include "raid/api/IRaid.h"\n', "flows/raid/api/IRaid.h": "struct IRaid;\n"},
        None,
        "src/flows/Probe.cpp:1: error: includes raid/api/IRaid.h, a path that the compiler could take to "
        "src/flows/raid/api/IRaid.h and src/raid/api/IRaid.h",
    ),
    "a generated header of another feature's body": (
        {"raid/Gen.cpp": '#include "missions/Board_generated.h"\n', "../generated/missions/Board_generated.h": ""},
        None,
        "src/raid/Gen.cpp:1: error: includes missions/Board_generated.h, but the body raid",
    ),
    "a generated header that stands in no part": (
        {"raid/Gen.cpp": '#include "chat/Chat_generated.h"\n', "../generated/chat/Chat_generated.h": ""},
        None,
        "src/raid/Gen.cpp:1: error: includes chat/Chat_generated.h, a generated header that stands in no part",
    ),
    "a generated header that names a header of src/ too": (
        {"../generated/raid/api/IRaid.h": ""},
        None,
        "src/flows/Flow.cpp:2: error: includes raid/api/IRaid.h, a path that the compiler could take to "
        "src/raid/api/IRaid.h and generated/raid/api/IRaid.h",
    ),
    "forms that the preprocessor skips or reads plainly": (
        {
            "raid/Bounty.cpp": '// #include "missions/bounty/BountyBoardDetails.h"\n'
            '/* #include "flows/Step.h"\n#include "flows/Step.h" */\n'
            'const char* text = R"(\n#include "flows/Step.h"\n)";\n'
            "int count = 1'000'000; char quote = '\"';\n"
            '#  include "raid/api/IRaid.h" // its interface\n'
            "#include <vector>\n"
            '#if 0\n#error "never"\n#endif\n',
        },
        None,
        None,
    ),
    "a byte-order mark before the first include": (
        {"raid/Bounty.cpp": '\ufeff#include "missions/bounty/BountyBoardDetails.h"\n'},
        None,
        "src/raid/Bounty.cpp:1: error: includes missions/bounty/BountyBoardDetails.h, but the body raid",
    ),
    "a directive that goes on past the line breaks of a comment": (
        {"raid/Bounty.cpp": '/* the\nboard */\n#/* a comment\n*/include "missions/bounty/BountyBoardDetails.h"\n'},
        None,
        "src/raid/Bounty.cpp:3: error: includes missions/bounty/BountyBoardDetails.h, but the body raid",
    ),
    "a text after a macro whose name ends in R, which is no raw string": (
        {
            "raid/Bounty.inl": '#define OPENR\nconst char* open = OPENR"(";\n'
            '#include "missions/bounty/BountyBoardDetails.h"\nconst char* close = ")";\n'
        },
        None,
        "src/raid/Bounty.inl:3: error: includes missions/bounty/BountyBoardDetails.h, but the body raid",
    ),
    "a symbolic link to another part's header": (
        {
            "raid/Board.h": Link("../missions/bounty/BountyBoardDetails.h"),
            "raid/Bounty.cpp": '#include "raid/Board.h"\n',
        },
        None,
        "src/raid/Board.h: error: a symbolic link",
    ),
    "a symbolic link to another part's folder": (
        {"raid/x": Link("../missions"), "raid/Bounty.cpp": '#include "raid/x/bounty/BountyBoardDetails.h"\n'},
        None,
        "src/raid/x: error: a symbolic link",
    ),
    "a header given to every target above the engine includes a feature's face": (
        {"../cmake/PrecompiledEngine.h": '#include "engine/Object.h"\n#include "missions/api/IMissions.h"\n'},
        None,
        "cmake/PrecompiledEngine.h:2: error: includes missions/api/IMissions.h, but the build gives this header to "
        "every target above the engine, and not each of them stands on missions/api",
    ),
    "a header given to every target includes the base": (
        {"../cmake/Precompiled.h": '#include <vector>\n#include "core/api/Time.h"\n'},
        None,
        "cmake/Precompiled.h:2: error: includes core/api/Time.h, but the build gives this header to every target of "
        "the library, and not each of them stands on core/api",
    ),
    "a header given to every target includes a heavy library": (
        {"../cmake/Precompiled.h": "#include <nlohmann/json.hpp>\n"},
        None,
        "cmake/Precompiled.h:1: error: includes nlohmann/json.hpp, but that is for .cpp files only",
    ),
    "a generated header includes another feature's body": (
        {"../generated/missions/Board_generated.h": '#include "flows/Step.h"\n'},
        None,
        "generated/missions/Board_generated.h:1: error: includes flows/Step.h, but the body missions",
    ),
    # A signal header is held to the signals' rules wherever it stands.
    "a signal header in a layer includes a class with behaviour": (
        {"map/tiles/TileSignals.h": '#include "map/tiles/Fetcher.h"\n',
            "map/tiles/Fetcher.h": "class Fetcher : public Base {};\n"},
        None,
        "src/map/tiles/TileSignals.h:1: error: includes map/tiles/Fetcher.h, a feature's class",
    ),
    "a signal header one folder down in a face includes a feature's class": (
        {"raid/api/lobby/LobbySignals.h": '#include "raid/api/IRaid.h"\n'},
        None,
        "src/raid/api/lobby/LobbySignals.h:1: error: includes raid/api/IRaid.h, a feature's class",
    ),
    "a signal header in a body includes a feature's class": (
        {"raid/fight/FightSignals.h": '#include "raid/fight/Fighter.h"\n',
            "raid/fight/Fighter.h": "class Fighter : public Base {};\n"},
        None,
        "src/raid/fight/FightSignals.h:1: error: includes raid/fight/Fighter.h, a feature's class",
    ),
    "a listed signal header passes": (
        {
            "raid/fight/FightSignals.h": '#include "raid/fight/Fighter.h"\n',
            "raid/fight/Fighter.h": "class Fighter : public Base {};\n",
            "../scripts/include-exceptions.txt": "raid/fight/FightSignals.h raid/fight/Fighter.h\n",
            "../scripts/include-exceptions.count": "1\n",
        },
        None,
        None,
    ),
    # An entry stands where its target links what it names, and is named by what stands on it.
    "a body appended after the part above the game": (
        {},
        lambda tiers: tiers["parts"].append(tiers["parts"].pop(13)),
        "src/tiers.json: error: the body raid comes after startup, which stands above the game: move its entry "
        "before startup",
    ),
    "a part names in its bodies a part that stands after it": (
        {},
        lambda tiers: tiers["parts"].insert(6, tiers["parts"].pop(5)),
        'src/tiers.json: error: inventory/api names base in its "bodies", but base stands after it: move the entry '
        "of base before that of inventory/api",
    ),
    "a body that no part names": (
        {"chat/Chat.cpp": '#include "widgets/Button.h"\n'},
        lambda tiers: tiers["parts"].insert(14, {"name": "chat", "kind": "body", "folders": ["chat"],
            "above": ["widgets"]}),
        "src/tiers.json: error: the body chat is named by no part, so none above it links it: name it in the "
        '"above" of the parts that stand on it (flows, debug, which stand on the bodies beside it)',
    ),
}


def faults_of(additions, change):
    tiers = json.loads(json.dumps(TIERS))
    if change:
        change(tiers)
    tree = TREE | additions
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "scripts"))
        os.makedirs(os.path.join(root, "src"))
        with open(os.path.join(root, "src", "tiers.json"), "w", encoding="utf-8") as file:
            json.dump(tiers, file)
        for path, text in tree.items():
            full = os.path.normpath(os.path.join(root, "src", path))
            os.makedirs(os.path.dirname(full), exist_ok=True)
            if isinstance(text, Link):
                os.symlink(text, full)
                continue
            with open(full, "w", encoding="utf-8") as file:
                file.write(text)
        generated = os.path.join(root, "generated")
        return list(check.faults(generated if os.path.isdir(generated) else None, root))


class CheckIncludesTest(unittest.TestCase):
    def test_cases(self):
        for name, (additions, change, expected) in CASES.items():
            with self.subTest(name):
                faults = faults_of(additions, change)
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(expected in fault for fault in faults), "\n".join(faults) or "no fault")


if __name__ == "__main__":
    unittest.main()
