#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tavro::Ink::Testing {

/// Plays a compiled story with a seeded choice script and writes down what the player meets, line by line, in the
/// form that play.js writes for the ink package's own runtime. With `roundTrip`, the state is saved and loaded into a
/// new story at every choice, and must write the same JSON again.
std::string PlayTranscript(const std::string& json, int64_t storySeed, int64_t choiceSeed, bool roundTrip);

/// The same, from the peer runtime under node; empty when node is not there.
std::string PeerTranscript(const std::filesystem::path& story, int64_t storySeed, int64_t choiceSeed);

/// Every compiled story: the tests' own and those the sandbox ships.
std::vector<std::filesystem::path> FeatureStories();
std::vector<std::filesystem::path> SandboxStories();
bool PeerAvailable();

std::string ReadFile(const std::filesystem::path& path);

} // namespace Tavro::Ink::Testing
