// The local settings window over a settings folder of the test's own: each
// control reaches its own key of the files, OK stores only what changed and
// writes as the close does, Cancel stores nothing, bad input stops OK with a
// message, and the version-2 settings are taken over and read back.

#include "app/localsettingsform.h"
#include "app/tests/optionswindows.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/filedisk.h"
#include "core/framework/kroptions.h"
#include "core/framework/settingsvalues.h"
#include "grid/frame/gridsettingsforms.h"
#include "import/importmapping.h"
#include "import/windows/importmappingform.h"
#include "import/windows/importwindows.h"
#include "windows/base/krmodeless.h"
#include "windows/base/mnemonics.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>

#include <memory>

namespace {

using TKind = TLocalSettingsForm::TKind;

// The helpers work as a pair: Distinct puts a new value in a control according to its kind, and
// Shown reads it back as text, so tests can compare controls of different kinds as strings. Open
// builds and shows a window over a given program object, by default the fixture's App. Round makes
// the values of one pass differ from those of the pass before, and Salt tells the colours of one
// pass apart. A new kind of control needs a case in Distinct, and one in Shown too unless it is a
// line edit.
class LocalSettings : public TOptionsFixture
{
protected:
    std::unique_ptr<TLocalSettingsForm> Open(TKarvell& KR)
    {
        auto Form = std::make_unique<TLocalSettingsForm>(KR, &Hub);
        Form->show();
        return Form;
    }
    std::unique_ptr<TLocalSettingsForm> Open() { return Open(App); }

    // A value for the control that differs from what it shows, put in it;
    // the control's reading of it is returned.
    QString Distinct(TLocalSettingsForm& Form, const QString& Key, int Salt)
    {
        QWidget* W = Form.Control(Key);
        // The values must be ones that OK accepts, because the round-trip test stores them all and
        // expects no message.
        switch (Form.Kind(Key)) {
        case TKind::Check: {
            auto* Box = static_cast<QCheckBox*>(W);
            Box->setChecked(!Box->isChecked());
            break;
        }
        case TKind::Number: {
            auto* Spin = static_cast<QSpinBox*>(W);
            // Minimum and minimum + 1 are the two values used, so the result differs from the one
            // shown whatever the range of the control.
            Spin->setValue(Spin->value() == Spin->minimum() ? Spin->minimum() + 1 : Spin->minimum());
            break;
        }
        case TKind::Text:
            // The key is part of the text, so a control wired to another key's setting is noticed
            // when the value is read back.
            static_cast<QLineEdit*>(W)->setText(QStringLiteral("T %1 %2").arg(Key).arg(Round));
            break;
        case TKind::Money:
            // Round 0 types 12.5 and round 1 types 13.5, both inside the 0 to 100 that the VAT
            // rate accepts.
            static_cast<QLineEdit*>(W)->setText(QStringLiteral("%1.5").arg(12 + Round));
            break;
        case TKind::Delimiters:
            static_cast<QLineEdit*>(W)->setText(Round % 2 ? QStringLiteral("-_") : QStringLiteral("-"));
            break;
        case TKind::Program:
            // Both are programs found on a Unix system; a path that is not a program would stop OK
            // with a message.
            static_cast<QLineEdit*>(W)->setText(Round % 2 ? QStringLiteral("/bin/true") : QStringLiteral("/bin/sh"));
            break;
        case TKind::Folder:
            // The folder's name holds key and round, so two folder settings cannot pass for each
            // other. The trailing slash is part of the value read back later.
            static_cast<QLineEdit*>(W)->setText(Home(Key + QString::number(Round)) + u'/');
            break;
        case TKind::Choice: {
            auto* Box = static_cast<QComboBox*>(W);
            // Moves to the next choice and wraps at the end: with three choices, index 2 goes to
            // 0. A box that shows none has index -1 and goes to 0.
            Box->setCurrentIndex((Box->currentIndex() + 1) % Box->count());
            break;
        }
        case TKind::List:
            static_cast<QComboBox*>(W)->setCurrentText(QStringLiteral("L %1 %2").arg(Key).arg(Round));
            break;
        case TKind::Colour:
            // Salt separates the colours of one pass and 1000 * Round separates the passes: salt 1
            // gives 0x102031 in round 0 and 0x102419 in round 1.
            static_cast<TSwatch*>(W)->SetColour(0x102030 + Salt + 1000 * Round);
            break;
        case TKind::Font: {
            TkrFont F;
            F.Name = QStringLiteral("Courier");
            F.Size = 10 + Round;
            F.Bold = true;
            static_cast<TFontButton*>(W)->SetFont(F);
            break;
        }
        case TKind::Units:
            // Index 2 is the choice for which the length in the spin box counts; Shown reads the
            // spin box for that index and gives the bare index for those below it.
            W->findChild<QComboBox*>(QStringLiteral("InterpretUnitsBox"))->setCurrentIndex(2);
            W->findChild<QSpinBox*>(QStringLiteral("UnitLengthEdit"))->setValue(7 + Round);
            break;
        }
        // Returns what the control made of the value rather than what was put in, so any tidying
        // by the control is already in the expected text.
        return Shown(Form, Key);
    }

    // What the control shows, as text.
    static QString Shown(TLocalSettingsForm& Form, const QString& Key)
    {
        QWidget* W = Form.Control(Key);
        switch (Form.Kind(Key)) {
        case TKind::Check:
            return static_cast<QCheckBox*>(W)->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        case TKind::Number:
            return QString::number(static_cast<QSpinBox*>(W)->value());
        case TKind::Choice:
            return QString::number(static_cast<QComboBox*>(W)->currentIndex());
        case TKind::List:
            return static_cast<QComboBox*>(W)->currentText();
        case TKind::Colour:
            // In base 16, so a failure prints the colour the way it is written in the code.
            return QString::number(static_cast<TSwatch*>(W)->Colour(), 16);
        case TKind::Font: {
            const TkrFont& F = static_cast<TFontButton*>(W)->Font();
            // Name, size and bold are compared, for example "Courier 10 1" in round 0.
            return QStringLiteral("%1 %2 %3").arg(F.Name).arg(F.Size).arg(F.Bold);
        }
        case TKind::Units: {
            const int Index = W->findChild<QComboBox*>()->currentIndex();
            return Index < 2 ? QString::number(Index) : QString::number(W->findChild<QSpinBox*>()->value());
        }
        // The kinds left over are all held in line edits: text, money, delimiters, program and
        // folder.
        default:
            return static_cast<QLineEdit*>(W)->text();
        }
    }

    void ClickOK(TLocalSettingsForm& Form) { Form.OKBtn()->click(); }

    // Each round of distinct values differs from the one before.
    int Round = 0;
};

// Two passes over the same settings folder, drafting in round 0 and budgeting in round 1. The
// second starts from the files the first wrote, which is why the values depend on Round: equal
// values would look like settings that were never stored.
TEST_F(LocalSettings, EveryControlReachesItsOwnKeyAndAFreshReadingShowsItAgain)
{
    for (const bool Budget : {false, true}) {
        SCOPED_TRACE(Budget ? "budgeting" : "drafting");
        Round = Budget ? 1 : 0;
        App.SetBudgetEdition(Budget);
        const QMap<QString, QString> Before = Elements(App.Options().FileName());
        auto Form = Open();
        const QStringList Keys = Form->Keys();
        // These two settings belong to drafting alone, so the budgeting window must not list them.
        EXPECT_EQ(Keys.contains(QStringLiteral("LAActivityCheck")), !Budget);
        EXPECT_EQ(Keys.contains(QStringLiteral("PendingWorkMultiSelect")), !Budget);
        QMap<QString, QString> Typed;
        int Salt = 0;
        for (const QString& Key : Keys) {
            ASSERT_NE(Form->Control(Key), nullptr) << Key.toStdString();
            EXPECT_EQ(Form->Control(Key)->objectName(), Key);
            // The salt goes up before use, so the first key gets 1 and no two keys of a pass share
            // a colour.
            Typed[Key] = Distinct(*Form, Key, ++Salt);
        }
        ClickOK(*Form);
        EXPECT_FALSE(Form->isVisible());
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
        Prompts.Messages.clear();
        // Each control changed its own element of the files.
        const QMap<QString, QString> After = Elements(App.Options().FileName());
        for (const QString& Key : Keys) {
            SCOPED_TRACE(Key.toStdString());
            // Written only when true: false leaves it out.
            if (Key != u"AdvancedPhraseEditor")
                ASSERT_TRUE(After.contains(Key));
            // "(absent)" stands in for a missing element, so one that appears or disappears counts
            // as a change. That is how AdvancedPhraseEditor passes when it is cleared: its element
            // goes from present to absent.
            EXPECT_NE(After.value(Key, "(absent)"), Before.value(Key, "(absent)"));
        }
        // A program started afresh reads them back.
        TKarvell Fresh;
        // Fresh holds none of App's values in memory, so a match must come from the files. It gets
        // the edition of the pass, so that its window has a control for each key typed.
        Fresh.SetBudgetEdition(Budget);
        Fresh.SetFixedPaths();
        Fresh.LoadSettings();
        auto Again = Open(Fresh);
        for (const QString& Key : Keys)
            EXPECT_EQ(Shown(*Again, Key).toStdString(), Typed.value(Key).toStdString()) << Key.toStdString();
        // The settings are also read through their getters, which catches a value that is stored
        // and shown but never reaches the options.
        EXPECT_EQ(Fresh.Options().DraftsmansFirm(), QStringLiteral("T DraftsmansFirm %1").arg(Round));
        // The raw amount has four decimal places: 12.5 is 125000 in round 0 and 13.5 is 135000 in
        // round 1.
        EXPECT_EQ(Fresh.Options().DefaultVATRate(), Currency::FromRaw(125000 + 10000 * Round));
        EXPECT_EQ(Fresh.Options().InterpretUnits(), 7 + Round);
        EXPECT_EQ(Fresh.Options().ActualDocsPath(), Home(QStringLiteral("DocsPath%1").arg(Round)) + u'/');
        Again->close();
    }
    App.SetBudgetEdition(false);
}

// Mappings reach the box by two ways: those saved before the window opens, and one saved from the
// mapping window while this window is up. The second must not disturb the name already chosen.
TEST_F(LocalSettings, TheDefaultImportMappingOffersTheUsersMappings)
{
    TkrImportMappingList Maps;
    for (const char* Name : {"Firm A", "Zoë"}) {
        Maps.push_back(std::make_unique<TkrImportMapping>());
        Maps.back()->MapName = QString::fromUtf8(Name);
    }
    // Saved before Open, because the list is checked as the new window first shows it. "Zoë" shows
    // that a name outside ASCII survives the file.
    ASSERT_TRUE(TkrImportMapping::SaveMappingsToXML(Maps));
    const auto Form = Open();
    const auto* Box = static_cast<QComboBox*>(Form->Control(QStringLiteral("DefaultImportMapping")));
    QStringList Items;
    for (int i = 0; i < Box->count(); ++i)
        Items << Box->itemText(i);
    EXPECT_TRUE(Items.contains(QStringLiteral("Firm A"))) << qPrintable(Items.join(u'|'));
    EXPECT_TRUE(Items.contains(QStringLiteral("Zoë"))) << qPrintable(Items.join(u'|'));

    // "Manage Mappings" opens the mapping window without a file; a mapping
    // saved there is offered once it closes, and OK stores the one chosen.
    RegisterImportWindows(Hub);
    // Answers the request for a name that "save as" makes in the mapping window, so no dialog
    // waits for input.
    Hub.SetInputQuery([](const QString&, const QString&, QString& Value) {
        Value = QStringLiteral("Managed");
        return true;
    });
    bool Opened = false;
    // The timer is set before the click on Manage, which returns only when the modal window has
    // closed; the timer fires inside that window's event loop. If another window is active the
    // lambda leaves Opened false, and the check after the click reports it.
    QTimer::singleShot(0, [&Opened] {
        auto* Mapping = qobject_cast<TImportMappingForm*>(QApplication::activeModalWidget());
        if (!Mapping)
            return;
        Opened = true;
        Mapping->LoadOnce();
        EXPECT_TRUE(Mapping->FileName().isEmpty());
        Mapping->SGSelectCell(1, 1);
        const int i = Mapping->Combo->findText(QStringLiteral("Date"));
        Mapping->Combo->setCurrentIndex(i);
        // Qt sends activated for a choice made by the user and not for setCurrentIndex, so the
        // signal is emitted by hand for the cell to receive "Date".
        emit Mapping->Combo->activated(i);
        Mapping->btSaveMappingAs->click();
        // Ends the modal loop, so that the click on Manage returns and the list is filled again.
        Mapping->accept();
    });
    auto* Manage = Form->findChild<QPushButton*>(QStringLiteral("ManageMappingsBtn"));
    ASSERT_TRUE(Manage);
    // A name is chosen before the mappings are managed, so the later check can tell a kept choice
    // from one reset by the refill.
    static_cast<QComboBox*>(Form->Control(QStringLiteral("DefaultImportMapping")))
        ->setCurrentText(QStringLiteral("Firm A"));
    Manage->click();
    EXPECT_TRUE(Opened);
    auto* List = static_cast<QComboBox*>(Form->Control(QStringLiteral("DefaultImportMapping")));
    // findText gives -1 for a missing name, so 0 or more means that the new mapping is offered.
    EXPECT_GE(List->findText(QStringLiteral("Managed")), 0);
    EXPECT_EQ(List->currentText(), QStringLiteral("Firm A")) << "the name shown is kept";
    List->setCurrentText(QStringLiteral("Managed"));
    ClickOK(*Form);
    EXPECT_EQ(App.Options().DefaultImportMapping(), QStringLiteral("Managed"));
}

// Raw bytes are compared rather than parsed values, so a changed element order or number format
// would also fail, even with every setting equal.
TEST_F(LocalSettings, OKWithoutAChangeWritesTheSameBytes)
{
    const QMap<QString, QByteArray> Before = Snapshot();
    auto Form = Open();
    ClickOK(*Form);
    EXPECT_FALSE(Form->isVisible());
    const QMap<QString, QByteArray> After = Snapshot();
    // Converted to std::string so that a failure prints readable text.
    EXPECT_EQ(After.value("Local Settings.xml").toStdString(), Before.value("Local Settings.xml").toStdString());
    EXPECT_EQ(After.value("File Settings.xml"), Before.value("File Settings.xml"));
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

// Every control is changed before the window is left, so one setting that is stored too early is
// enough to fail. Files and live settings are compared separately: a value could reach memory
// without reaching the disk.
TEST_F(LocalSettings, CancelEscapeAndTheCloseBoxStoreNothing)
{
    // Each entry pairs a name for the failure trace with the act that leaves the window.
    const std::pair<const char*, std::function<void(TLocalSettingsForm&)>> Ways[] = {
        {"Cancel", [](TLocalSettingsForm& F) { F.CancelBtn()->click(); }},
        {"Escape", [](TLocalSettingsForm& F) { QTest::keyClick(&F, Qt::Key_Escape); }},
        {"close box", [](TLocalSettingsForm& F) { F.close(); }},
    };
    for (const auto& [Name, Way] : Ways) {
        SCOPED_TRACE(Name);
        const QMap<QString, QByteArray> Files = Snapshot();
        const QByteArray Live = LiveSettings();
        auto Form = Open();
        int Salt = 0;
        for (const QString& Key : Form->Keys())
            Distinct(*Form, Key, ++Salt);
        Way(*Form);
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(Snapshot(), Files) << "no file written";
        EXPECT_EQ(LiveSettings().toStdString(), Live.toStdString()) << "no setting changed";
        // The changed folder settings name new folders; asking to create them belongs to OK.
        EXPECT_TRUE(Prompts.Questions.isEmpty()) << "no folder offered";
    }
}

// The actions are replaced by counters, so the test sees how often a setting takes effect and not
// just that it was stored. A second OK without a change must add nothing to the counts.
TEST_F(LocalSettings, ASettingThatActsDoesSoOnceAndOnlyWhenChanged)
{
    int Stops = 0, Starts = 0, Totals = 0;
    kr::TkrOptionsActions Actions;
    Actions.StopAutoSaveTimer = [&] { ++Stops; };
    Actions.StartAutoSaveTimer = [&](int32_t Ms) {
        ++Starts;
        // The setting is in minutes and the timer in milliseconds: 20 minutes arrive as 1,200,000.
        EXPECT_EQ(Ms, 20 * 60000);
    };
    Actions.UpdateTotals = [&] { ++Totals; };
    // Set before the window opens, so the OK below calls the counters.
    App.Options().SetActions(Actions);

    auto Form = Open();
    static_cast<QSpinBox*>(Form->Control("AutoSaveTime"))->setValue(20);
    static_cast<QComboBox*>(Form->Control("RoundingMethod"))->setCurrentIndex(rmBankers);
    ClickOK(*Form);
    EXPECT_EQ(Stops, 1);
    EXPECT_EQ(Starts, 1);
    EXPECT_EQ(Totals, 1);
    EXPECT_EQ(App.Options().RoundingMethod(), rmBankers);

    Form = Open();
    ClickOK(*Form);
    // One stop, one start and one update of the totals came from the first OK; a sum still at 3
    // covers all three counters.
    EXPECT_EQ(Stops + Starts + Totals, 3) << "nothing changed, nothing restarted";

    // The recent-files menu follows its length.
    int Rebuilt = 0;
    App.MRU().OnChange = [&] { ++Rebuilt; };
    Form = Open();
    static_cast<QSpinBox*>(Form->Control("MRUCount"))->setValue(3);
    ClickOK(*Form);
    EXPECT_EQ(App.MRU().MaxItems(), 3);
    EXPECT_EQ(Rebuilt, 1);
    // The callback refers to the local Rebuilt, and App outlives the test body, so it is taken off
    // while Rebuilt still exists.
    App.MRU().OnChange = nullptr;

    // A stored rounding that is none of the choices shows none and stays.
    App.Options().SetActions({});
    // The counting actions were cleared just before, so this direct change does not call into the
    // local counters.
    App.Options().SetRoundingMethod(7);
    Form = Open();
    EXPECT_EQ(static_cast<QComboBox*>(Form->Control("RoundingMethod"))->currentIndex(), -1);
    // Another setting is changed so that OK has something to store. An index of -1 written back as
    // a rounding would then show in both the options and the file.
    static_cast<QLineEdit*>(Form->Control("DraftsmansName"))->setText("Ann Other");
    ClickOK(*Form);
    EXPECT_EQ(App.Options().RoundingMethod(), 7);
    EXPECT_EQ(Elements(App.Options().FileName()).value("RoundingMethod"), "7");
}

// Ticking "Lock open case files" locks the file already open at once, and
// clearing it releases it, with no save or open in between.
TEST_F(LocalSettings, TheOpenFilesLockFollowsTheSettingAtOnce)
{
    // The hub's own actions are needed here, as they carry the setting over to the file that is
    // open.
    App.Options().SetActions(Hub.OptionsActions());
    App.Options().SetNoOfBackups(0);
    const QString Name = Home("open.krxd");
    // Saving under a name gives the current file a place on disk; without one there would be
    // nothing to lock.
    ASSERT_TRUE(Hub.DoSave(-1, "User Save", Name, false));
    ASSERT_FALSE(kr::CaseFileLockedElsewhere(Name));
    // The order matters: the box must show the opposite of what the pass sets. The clearing pass
    // therefore also proves that the ticking pass was stored.
    for (const bool Ticked : {true, false}) {
        SCOPED_TRACE(Ticked ? "ticked" : "cleared");
        auto Form = Open();
        auto* Box = static_cast<QCheckBox*>(Form->Control("LockFiles"));
        ASSERT_NE(Box->isChecked(), Ticked);
        Box->setChecked(Ticked);
        ClickOK(*Form);
        EXPECT_EQ(Current->MyFile()->Locked(), Ticked);
        // Locked() is the file's own word; this asks about the file on disk by its name, so the
        // two must agree.
        EXPECT_EQ(kr::CaseFileLockedElsewhere(Name), Ticked);
    }
    // Takes the hub's actions off the options again at the end of the test.
    App.Options().SetActions({});
}

// Restoring works on the page in view and on its controls alone. Three settings of that page and
// one of another are changed first, to show both limits, and the stored firm stays "Costs Ltd"
// until OK.
TEST_F(LocalSettings, RestoreDefaultsPutsThePagesInitialValuesInItsControls)
{
    App.Options().SetDraftsmansFirm("Costs Ltd");
    App.Options().SetDraftsmansInitials("CL");
    App.Options().SetDraftsmansGrade("A");
    App.Options().SetNoOfBackups(3);
    auto Form = Open();
    // The page is found through one of its keys, so the test does not depend on the order of the
    // pages.
    Form->ShowPage(Form->PageOf("DraftsmansFirm"));
    Form->RestoreDefaultsBtn()->click();
    EXPECT_EQ(Shown(*Form, "DraftsmansFirm"), "<Your Firm Name>");
    EXPECT_EQ(Shown(*Form, "DraftsmansInitials"), "<Your Initials>");
    EXPECT_EQ(Shown(*Form, "DraftsmansGrade"), "D");
    EXPECT_EQ(Shown(*Form, "NoOfBackups"), "3") << "another page keeps its values";
    EXPECT_EQ(App.Options().DraftsmansFirm(), "Costs Ltd") << "nothing stored before OK";
    ClickOK(*Form);
    EXPECT_EQ(App.Options().DraftsmansFirm(), "<Your Firm Name>");
}

// An open window that counts the times it was told of new settings.
class TCountingWindow final : public TkrModeless
{
public:
    int Told = 0;

protected:
    // Counts first and then passes the call on, so the window still does what any modeless window
    // does with new settings.
    void LocalSettingsChanged() override
    {
        ++Told;
        TkrModeless::LocalSettingsChanged();
    }
};

// The same open window lives through a cancelled and an accepted settings window: the count stays
// 0 after Cancel and is 1 after OK, whether or not the window itself shows the setting.
TEST_F(LocalSettings, OpenWindowsAreToldOnceAfterOKAndNotAfterCancel)
{
    TCountingWindow Open1;
    Open1.show();
    auto Form = Open();
    Form->CancelBtn()->click();
    EXPECT_EQ(Open1.Told, 0);
    Form = Open();
    static_cast<QCheckBox*>(Form->Control("BlankGridZeros"))->setChecked(true);
    ClickOK(*Form);
    EXPECT_EQ(Open1.Told, 1);
    EXPECT_TRUE(App.Options().BlankGridZeros());
    Open1.close();
}

// One refused input: the key of the setting, the text typed, and a piece of the message expected.
// The message is matched as a part, because some messages also contain a path. For a setting that
// is a choice, the text goes into the path control beside it.
struct TBadInput
{
    const char* Key;
    QString Text;
    const char* Message;
};

// OK must check everything before it stores anything. Each case therefore changes a good setting
// along with the bad one, and neither the files nor the live settings may move.
TEST_F(LocalSettings, BadInputIsRefusedWithAMessageAndTheWindowStaysOnIt)
{
    // A plain file where a folder is expected: no folder can be created below it, so
    // "plain-file/Cases/" has to fail.
    QFile Plain(Home("plain-file"));
    ASSERT_TRUE(Plain.open(QIODevice::WriteOnly));
    Plain.close();
    // The amounts -1 and 101 lie just outside the allowed 0 to 100, and "abc" is no number at all.
    // On Linux /proc exists but takes no new files, so it passes as a folder and fails as a place
    // to write to.
    const TBadInput Cases[] = {
        {"DefaultVATRate", "abc", "That is not a valid amount"},
        {"DefaultVATRate", "-1", "Please enter an amount from 0 to 100."},
        {"DefaultVATRate", "101", "Please enter an amount from 0 to 100."},
        {"DocsPath", Home("plain-file") + "/Cases/", "Error creating default save directory \""},
        {"BackupsPath", "/proc/", "cannot be written to"},
        {"ViewExportPDF", "", "Please choose the program that shows these documents."},
        {"ViewExportXLS", "/no/such/viewer", "is not a program"},
        {"DateDelimiters", "", "digits cannot be separators"},
        {"DateDelimiters", "1", "digits cannot be separators"},
    };
    for (const TBadInput& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Key) + " " + Case.Text.toStdString());
        Prompts.Messages.clear();
        const QMap<QString, QByteArray> Files = Snapshot();
        const QByteArray Live = LiveSettings();
        auto Form = Open();
        // Something else changed too, which must not be stored either.
        static_cast<QLineEdit*>(Form->Control("DraftsmansName"))->setText("Not stored");
        QWidget* Faulty = Form->Control(Case.Key);
        // A viewer's path counts when a specific program is chosen, so that choice is made first.
        // For "ViewExportPDF" the text then goes to "ViewExportPDFPath", which is also the control
        // expected to have the focus.
        if (Form->Kind(Case.Key) == TKind::Choice) {
            static_cast<QComboBox*>(Faulty)->setCurrentIndex(evSpecificApp);
            Faulty = Form->Control(QString::fromLatin1(Case.Key) + "Path");
        }
        static_cast<QLineEdit*>(Faulty)->setText(Case.Text);
        ClickOK(*Form);
        EXPECT_TRUE(Form->isVisible());
        // Asserted, because first() below needs a message to be there; more than one would mean
        // that OK went on checking after the fault.
        ASSERT_EQ(Prompts.Messages.size(), 1);
        EXPECT_TRUE(Prompts.Messages.first().contains(QString::fromUtf8(Case.Message)))
            << Prompts.Messages.first().toStdString();
        // The window must turn to the page of the faulty setting, wherever it was when OK was
        // clicked.
        EXPECT_EQ(Form->CurrentPage(), Form->PageOf(Case.Key));
        EXPECT_EQ(Form->focusWidget(), Faulty);
        EXPECT_EQ(Snapshot(), Files);
        EXPECT_EQ(LiveSettings().toStdString(), Live.toStdString());
        // The refused OK left the window open, so it is closed before the next case opens its own.
        Form->close();
    }
}

// One window is used for both answers: No leaves it open with the folder still missing, so the
// same text can be accepted by a second OK answered with Yes.
TEST_F(LocalSettings, AMissingFolderIsMadeWhenTheUserSaysSo)
{
    auto Form = Open();
    static_cast<QLineEdit*>(Form->Control("ImportPath"))->setText(Home("Imports/New") + "/");
    Prompts.Script({TPromptAnswer::No});
    ClickOK(*Form);
    EXPECT_TRUE(Form->isVisible()) << "not made, not stored";
    EXPECT_FALSE(QFileInfo::exists(Home("Imports/New")));
    Prompts.Script({TPromptAnswer::Yes});
    ClickOK(*Form);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(QFileInfo(Home("Imports/New")).isDir());
    // The stored path keeps the trailing slash that was typed.
    EXPECT_EQ(App.Options().ActualImportPath(), Home("Imports/New") + "/");
}

// Creates the file or replaces its content. A failed ASSERT leaves this helper only; the calling
// test records the failure and goes on.
void WriteText(const QString& Path, const QByteArray& Text)
{
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Text);
}

// The old settings are written as three ini files: the general settings, a list of profiles and
// the one profile listed. Taking them over must fill the live options, the open pages and the
// files at once, without waiting for OK.
TEST_F(LocalSettings, TheVersion2SettingsAreReloadedOverThisRunsOwn)
{
    {
        auto Form = Open();
        // isVisibleTo asks whether the button would show with its window, so a button on a page
        // that is not in front is judged correctly.
        EXPECT_FALSE(Form->ReloadKR2Btn()->isVisibleTo(Form.get())) << "no button without profiles.ini";
        Form->close();
    }
    const QDir Old(kr::SettingsDir2to4());
    ASSERT_TRUE(QDir().mkpath(Old.path()));
    // The two firm names differ between kvd.ini and Office.ini, so the checks below can tell the
    // general settings from those of the profile.
    WriteText(Old.filePath("kvd.ini"), "[Personal]\r\nDraftsmansFirm=Old Firm\r\n[General]\r\nAutoSaveTime=5\r\n");
    WriteText(Old.filePath("profiles.ini"), "[General]\r\nDefaultProfile=-1\r\n[Profiles]\r\n0=Office\r\n");
    WriteText(Old.filePath("Office.ini"), "[Personal]\r\nDraftsmansFirm=Office Firm\r\n");
    // A choice made earlier in this run, in a file the import leaves alone.
    App.ExportWizardOptions().SetDraft(!App.ExportWizardOptions().Draft());
    const bool Draft = App.ExportWizardOptions().Draft();

    auto Form = Open();
    ASSERT_TRUE(Form->ReloadKR2Btn()->isVisibleTo(Form.get()));
    // No comes first, while the firm is still the initial one; any change made before the answer
    // would be seen.
    Prompts.Script({TPromptAnswer::No});
    Form->ReloadKR2Btn()->click();
    EXPECT_EQ(App.Options().DraftsmansFirm(), "<Your Firm Name>") << "No keeps everything";
    Prompts.Script({TPromptAnswer::Yes});
    Form->ReloadKR2Btn()->click();
    EXPECT_EQ(Prompts.Questions.last(),
              "Do you want to overwrite the current settings and all profiles with your Karvell 2 settings?");
    EXPECT_EQ(App.Options().DraftsmansFirm(), "Old Firm");
    EXPECT_EQ(App.Options().AutosaveTime(), 5);
    EXPECT_EQ(Shown(*Form, "DraftsmansFirm"), "Old Firm") << "the pages are filled again";
    EXPECT_EQ(App.ExportWizardOptions().Draft(), Draft);
    // The entry "0=Office" of the list becomes the profile's name, and its ini file becomes
    // Office.xml.
    EXPECT_EQ(App.Profiles(), QStringList{"Office"});
    EXPECT_TRUE(QFileInfo::exists(PathOf("Office.xml")));
    EXPECT_EQ(Elements(PathOf("Local Settings.xml")).value("DraftsmansFirm"), "Old Firm");
    // OK after the reload must not write back what the pages held before it; the file still has
    // the old firm because the pages were filled again.
    ClickOK(*Form);
    EXPECT_EQ(Elements(PathOf("Local Settings.xml")).value("DraftsmansFirm"), "Old Firm");
}

} // namespace

// Alt and a letter reaches every setting of a page: each label has a key of
// its own within its page, in both editions.
TEST_F(LocalSettings, EveryLabelOfAPageHasAKeyOfItsOwn)
{
    for (const bool Budget : {false, true}) {
        App.SetBudgetEdition(Budget);
        auto Form = Open();
        // MnemonicFaults describes what is wrong with a page, so an empty text means no clash, and
        // a failure prints the labels at fault. Pages are judged one at a time, as the same letter
        // may be used on two pages.
        for (int P = 0; P < Form->PageControl()->count(); ++P)
            EXPECT_EQ(kr::MnemonicFaults(Form->PageControl()->widget(P)).toStdString(), "")
                << (Budget ? "budgeting" : "drafting") << " page " << P;
    }
    App.SetBudgetEdition(false);
}
