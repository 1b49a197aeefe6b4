// Plays a compiled story with the ink package's own runtime and prints a transcript that the
// differential test compares with ours. Usage: node play.js <inkjs folder> <story.json> <story seed> <choice seed>
"use strict";
const fs = require("fs");
const path = require("path");

const [inkFolder, storyFile, storySeed, choiceSeed] = process.argv.slice(2);
const { Story } = require(path.join(inkFolder, "dist", "ink.js"));

const MAX_LINES = 2000;
const text = fs.readFileSync(storyFile, "utf8").replace(/^\uFEFF/, "");
const story = new Story(text);
const out = [];
const messages = [];
story.onError = (message) => messages.push(message);
story.state.storySeed = Number(storySeed);

// The same minimal-standard generator as the test's, so that both pick the same options.
let pick = Number(choiceSeed) % 2147483647 || 1;
const nextPick = () => (pick = (pick * 48271) % 2147483647);

function flushMessages() {
    for (const message of messages.splice(0)) out.push("error " + JSON.stringify(message));
}

let lines = 0;
try {
    for (;;) {
        while (story.canContinue && lines < MAX_LINES) {
            const line = story.Continue();
            lines++;
            out.push("line " + JSON.stringify(line));
            if (story.currentTags.length) out.push("tags " + JSON.stringify(story.currentTags));
            flushMessages();
        }
        const choices = story.currentChoices;
        if (!choices.length || lines >= MAX_LINES) break;
        choices.forEach((choice, i) => out.push(`choice ${i} ${JSON.stringify(choice.text)} ${JSON.stringify(choice.tags || [])}`));
        const index = nextPick() % choices.length;
        out.push("pick " + index);
        story.ChooseChoiceIndex(index);
        flushMessages();
    }
} catch (error) {
    flushMessages();
    out.push("error " + JSON.stringify(String(error.message || error)));
}
out.push("turn " + story.state.currentTurnIndex);
const globals = (JSON.parse(text).root.at(-1) || {})["global decl"] || [];
const names = globals.filter((item) => item && typeof item === "object" && "VAR=" in item).map((item) => item["VAR="]);
for (const name of [...new Set(names)].sort()) {
    const value = story.variablesState.GetVariableWithName(name);
    out.push(`var ${name} ${value === null ? "null" : JSON.stringify(String(value))}`);
}
process.stdout.write(out.join("\n") + "\n");
