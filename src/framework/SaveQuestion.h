#pragma once
#include <QString>

enum class SaveChoice { Save, Discard, Cancel };

// The question asked before a modified document closes: Yes saves it, No
// drops the changes, Cancel keeps the document open.
class SaveQuestion
{
public:
    virtual ~SaveQuestion() = default;
    virtual SaveChoice AskToSave(const QString& text) = 0;
};
