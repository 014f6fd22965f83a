/*
 * Supplies the fixed table that ties key combinations to command numbers; matching a pressed key
 * against it is left to whoever reads the span.
 */
#include "resources/Accelerators.h"

#include "resources/CommandIds.h"

namespace {
// One command may have two keys, as Ctrl+C and Ctrl+Insert both send EditCopy, but no key is
// listed twice.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+A", CommandId::EditSelectAll},   {"Ctrl+C", CommandId::EditCopy},
    {"Ctrl+Insert", CommandId::EditCopy},   {"Ctrl+N", CommandId::FileNew},
    {"Ctrl+O", CommandId::FileOpen},        {"Ctrl+P", CommandId::FilePrint},
    {"Ctrl+Q", CommandId::AppExit}, // how every program of the desktop quits
    {"Ctrl+S", CommandId::FileSave},        {"Ctrl+V", CommandId::EditPaste},
    {"Shift+Insert", CommandId::EditPaste}, {"Ctrl+X", CommandId::EditCut},
    {"Shift+Delete", CommandId::EditCut},   {"Ctrl+Z", CommandId::EditUndo},
    {"Alt+Backspace", CommandId::EditUndo}, {"F1", CommandId::Help},
    {"Shift+F1", CommandId::ContextHelp},   {"F6", CommandId::NextPane},
    {"Shift+F6", CommandId::PreviousPane},
};
} // namespace

std::span<const Accelerator> Accelerators()
{
    return kAccelerators;
}
