// The presets windows' tests start here: the shared case fixture with a
// presets store of its own installed, and the presets dialogs answered from
// a script.
#pragma once

#include "reference/presets/presets.h"
#include "reference/windows/presetsdialogs.h"
#include "reference/windows/presetsform.h"

#include "hub/tests/hubcasetest.h"

#include <QtTest/QTest>
#include <QtWidgets/QListWidget>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class TScriptedPresetsDialogs final : public TPresetsDialogService
{
public:
    TScriptedPresetsDialogs() { FPrevious = InstallPresetsDialogService(this); }
    ~TScriptedPresetsDialogs() override { InstallPresetsDialogService(FPrevious); }

    // Each name dialog takes the next answer; nullopt (or none left) cancels.
    std::deque<std::optional<QString>> Names;
    QStringList Prompts;   // caption + "|" + prompt of each name dialog
    QStringList Proposed;  // the text each name dialog started with
    // The choice dialog: the rows it was given; Choose may change the ticks
    // and say whether OK was pressed (OK with the ticks as given when unset).
    QList<QStringList> ChoiceRows;
    std::function<bool(QList<bool>&)> Choose;
    // The file the open and save dialogs choose (empty: cancelled).
    QString OpenFile;
    QString SaveFile;
    QString ProposedSaveName;

    bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value) override
    {
        Prompts << Caption + u'|' + Prompt;
        Proposed << Value;
        if (Names.empty())
            return false;
        const std::optional<QString> Answer = Names.front();
        Names.pop_front();
        if (!Answer)
            return false;
        Value = *Answer;
        return true;
    }
    bool ChoosePresets(const QStringList& Rows, QList<bool>& Checked) override
    {
        ChoiceRows << Rows;
        return Choose ? Choose(Checked) : true;
    }
    bool OpenPresetsFile(const QString&, QString& FileName) override
    {
        FileName = OpenFile;
        return !OpenFile.isEmpty();
    }
    bool SavePresetsFile(const QString&, QString& FileName) override
    {
        ProposedSaveName = FileName;
        FileName = SaveFile;
        return !SaveFile.isEmpty();
    }

private:
    TPresetsDialogService* FPrevious = nullptr;
};

// The captions of a section dialog's list, and choosing the section that
// carries a number (false when it is not listed).
inline QStringList SectionCaptions(const TkrOptionDialog& Form)
{
    QStringList Out;
    for (int i = 0; i < Form.SectionBox()->count(); ++i)
        Out << Form.SectionBox()->item(i)->text();
    return Out;
}
inline bool ChooseSection(TkrOptionDialog& Form, int Section)
{
    for (int i = 0; i < Form.SectionBox()->count(); ++i)
        if (Form.SectionBox()->item(i)->data(Qt::UserRole).toInt() == Section) {
            Form.SectionBox()->setCurrentRow(i);
            return true;
        }
    return false;
}

class PresetsWindowTest : public THubCaseTest
{
public:
    PresetsWindowTest() : THubCaseTest(1) {}
    void SetUp() override
    {
        THubCaseTest::SetUp();
        App.SetPresets(&Presets);
    }
    void TearDown() override
    {
        App.SetPresets(nullptr);
        THubCaseTest::TearDown();
    }

    TkrPresets Presets;
    TScriptedPresetsDialogs Dialogs;
};

// The presets window opened on the fixture's store.
class PresetsFormTest : public PresetsWindowTest
{
public:
    void OpenForm()
    {
        Form = std::make_unique<TPresetsForm>();
        Form->show();
        QTRY_VERIFY(Form->isVisible());
    }
    void TearDown() override
    {
        Form.reset();
        PresetsWindowTest::TearDown();
    }

    std::unique_ptr<TPresetsForm> Form;
};
