// Small builders of the named controls the record edit windows put in
// their client area: the object name is the control's name in the window,
// so a test or the caption walk finds each by it.
#pragma once

#include "windows/editors/items/recordedit.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace kr {

inline QLineEdit* NamedLine(QWidget* Parent, const char* Name)
{
    auto* Box = new QLineEdit(Parent);
    Box->setObjectName(QLatin1String(Name));
    return Box;
}

// A drop-down list, editable when Editable.
inline QComboBox* NamedCombo(QWidget* Parent, const char* Name, bool Editable)
{
    auto* Box = new QComboBox(Parent);
    Box->setObjectName(QLatin1String(Name));
    Box->setEditable(Editable);
    Box->setInsertPolicy(QComboBox::NoInsert);
    return Box;
}

// A check box whose grey opening state, once clicked, becomes checked.
inline QCheckBox* NamedMixedCheck(QWidget* Parent, const char* Name, const QString& Caption)
{
    auto* Box = new QCheckBox(Caption, Parent);
    Box->setObjectName(QLatin1String(Name));
    MakeMixedCheckBox(Box);
    return Box;
}

inline QPushButton* NamedButton(QWidget* Parent, const char* Name, const QString& Caption)
{
    auto* Button = new QPushButton(Caption, Parent);
    Button->setObjectName(QLatin1String(Name));
    return Button;
}

} // namespace kr

#include "core/model/partyhub.h"

namespace kr {

// The hub's multiple-setting mode for as long as the guard lives, so that
// the phase, task and activity questions of a many-item write are asked
// once each, and off again however the write ends.
class TMultiplePTASetGuard
{
public:
    TMultiplePTASetGuard() { PartyUI->SetUseMultiplePTASetOption(true); }
    ~TMultiplePTASetGuard() { PartyUI->SetUseMultiplePTASetOption(false); }
    TMultiplePTASetGuard(const TMultiplePTASetGuard&) = delete;
    TMultiplePTASetGuard& operator=(const TMultiplePTASetGuard&) = delete;
};

// The phase list of the bill's mode with contingent phases, each item's
// data its phase identifier, showing Text (no item when it is not one).
void FillPhaseBox(QComboBox* Box, const QString& Text);
// The identifier of the phase the box shows; 0 when none is chosen.
int PhaseBoxID(const QComboBox* Box);
// The tasks of that phase, showing Text.
void FillTaskBox(QComboBox* Box, int PhaseID, const QString& Text);

} // namespace kr
