// The stand-in's link to the node process that evaluates scripts, over loopback TCP.
// Port: the number in "standin.port" beside this exe, read on every call so a restarted
// node server is picked up. Wire format (lengths are little-endian uint32, texts UTF-16LE):
//   request  = length + script, length + undo name
//   response = kind byte (1: the last value is a string, 0: anything else) + length + text
#pragma once
#include <string>

namespace kx::standin {

struct ScriptOutcome {
    bool isText = false;
    std::wstring text;  // may hold NUL characters
};

// Needs Winsock started. False when the node server cannot be reached or breaks off.
bool runOnNode(const std::wstring& script, const std::wstring& undoName, ScriptOutcome& outcome);

}  // namespace kx::standin
