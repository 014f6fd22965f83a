#pragma once
#include <QString>
#include <QStringList>

// What one run of kvr is asked to do.
enum class ToolCommand { Help, Version, Download, Dump, Stats, ExportCsv, ExportText };

struct ToolRequest {
    ToolCommand command = ToolCommand::Help;
    // With Help: the command whose help is wanted; empty for the overview.
    QString helpTopic;
    QString file;    // the .kvr file of dump, stats and the exports
    QString output;  // -o; empty: the default (standard output, or the title for download)
    QString capture; // --capture
    QString trace;   // --trace
    QString device;  // --device
    int port = 0;    // --port 1 to 4; 0: Settings/Port
    bool oldestFirst = false;
};

struct ParsedArguments {
    bool ok = false;
    ToolRequest request;
    // When not ok: what is wrong, and the command it concerns (for the hint).
    QString error;
    QString command;
};

// `arguments` without the program's own name.
ParsedArguments ParseToolArguments(const QStringList& arguments);
