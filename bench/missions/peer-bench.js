// Times the ink package's own runtime playing a story to its end, always taking the first option, after warming it
// up. Prints the mean nanoseconds of one play. Usage: node peer-bench.js <inkjs folder> <story.json> <plays>
"use strict";
const fs = require("fs");
const path = require("path");

const [inkFolder, storyFile, plays] = process.argv.slice(2);
const { Story } = require(path.join(inkFolder, "dist", "ink.js"));
const story = new Story(fs.readFileSync(storyFile, "utf8").replace(/^\uFEFF/, ""));

function play() {
    story.ResetState();
    story.state.storySeed = 1;
    for (;;) {
        while (story.canContinue) {
            story.Continue();
            story.currentTags;
        }
        if (!story.currentChoices.length) return;
        story.ChooseChoiceIndex(0);
    }
}

const WARM_UP = 5;
for (let i = 0; i < WARM_UP; i++) play();
const start = process.hrtime.bigint();
for (let i = 0; i < Number(plays); i++) play();
const elapsed = process.hrtime.bigint() - start;
process.stdout.write(String(elapsed / BigInt(plays)) + "\n");
