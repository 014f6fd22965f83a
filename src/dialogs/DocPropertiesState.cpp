#include "dialogs/DocPropertiesState.h"

#include "document/KvrDoc.h"
#include "framework/Prompter.h"
#include "framework/Text.h"

DocProperties ReadDocProperties(const CKvrDoc& document)
{
    DocProperties properties;
    properties.FirstName = document.GetFirstName();
    properties.LastName = document.GetLastName();
    properties.Comments = document.GetComments();
    properties.Mgdl = document.GetTargetMgdl();
    properties.Mmol = document.GetTargetMmol();
    properties.DateOrder = document.GetDateOrder();
    properties.ClockFormat = document.GetClockFormat();
    properties.DisplayUnit = document.GetDisplayUnit();
    return properties;
}

bool ApplyDocProperties(CKvrDoc& document, const DocProperties& properties, Prompter& prompter)
{
    if (properties.Mgdl.Low > properties.Mgdl.High || properties.Mmol.Low > properties.Mmol.High) {
        prompter.Warning(Text(TextId::DocTargetBoundaryInvalid));
        return false;
    }
    document.SetFirstName(properties.FirstName);
    document.SetLastName(properties.LastName);
    document.SetComments(properties.Comments);
    document.SetTargets(properties.Mgdl, properties.Mmol);
    document.SetDateOrder(properties.DateOrder);
    document.SetClockFormat(properties.ClockFormat);
    document.SetDisplayUnit(properties.DisplayUnit);
    document.SetModifiedFlag();
    document.UpdateAllViews();
    return true;
}

int FlagButton(int32_t flag)
{
    return flag == 1 ? 0 : flag == 0 ? 1 : -1;
}

int32_t ButtonFlag(int button)
{
    return button == 0 ? 1 : 0;
}
