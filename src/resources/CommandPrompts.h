#pragma once

// The status-bar prompt of a command, with its tooltip after a line break:
// a text id, or 0 for a command without a prompt.
int CommandPrompt(int command);
