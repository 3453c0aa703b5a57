#pragma once

// What the fuzzed readers share. Each program defines LLVMFuzzerTestOneInput and `seeds`; it is built for libFuzzer,
// or with Replay.cpp as a program that runs files, or else its seeds, through the reader.

#include "tessel/scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzzing {

/// Inputs that reach deep: the sample pack's files, or texts as the game meets them.
std::vector<std::string> seeds();

/// Starts the engine with no drawing and a host that answers nothing, on a copy of the sample pack that the readers
/// may overwrite, with the store open in a folder of its own.
void startEngineOnACopyOfThePack();
/// Writes the file into the copy of the pack.
void writeDataFile(const std::string& path, std::string_view bytes);
/// Puts the node on the running scene until the end of the input.
void show(tessel::Node* node);
/// Has every manager of the player state read the store, as the boot does, and starts a new day.
void startPlayerState();
/// Runs a frame, which lays out and draws what was shown, then takes it away and lets the frame's objects go.
void endFrame();

} // namespace fuzzing
