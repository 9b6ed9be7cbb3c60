// Test classes for every name of the template class table, and a fixture
// that gives each test its own registry, settings folder and dialogs.
#pragma once

#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "core/framework/krxml.h"
#include "core/framework/registry.h"
#include "export/engine/templateregistry.h"
#include "export/engine/viewerlaunch.h"
#include "export/model/templateclasses.h"
#include "tests/support/recordingbusymessage.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariant>

#include <gtest/gtest.h>

#include <deque>
#include <utility>

namespace kr::test {

// Where the "Landscape" alternative defaults show in a settings file.
constexpr int LandscapeMarginMark = 1111;

// A template of one row of the class table: it reports that row as its
// class name and answers the kind queries as the real class of the row does.
class TRowTemplate final : public TExportingTemplate
{
public:
    // Keeps the pointer to Info without copying what it points to, so the description has to
    // outlive the template. RowInfo's static containers provide that.
    TRowTemplate(const TExportingTemplateArgs& A, const TkrClassInfo* Info)
        : TExportingTemplate(A.TemplateName, A.Group, A.Location, A.CLS, A.IP, A.SplitCLSIP, A.COP, A.Crim,
                             A.PreviewTemplate, A.Parent),
          FInfo(Info)
    {
    }
    // Reports the row's description in place of one of its own. That lets a single C++ class stand
    // in for the whole table: built with the row "T3ColTable", it gives the class name
    // "T3ColTable".
    const TkrClassInfo& ClassType() const override { return *FInfo; }
    void AlternateDefaults(const QString& AltType) override
    {
        // Changes the margin and leaves the paper alone, so a settings file shows separately
        // whether these defaults ran and whether landscape paper was set.
        if (AltType == u"Landscape")
            SetLeftMargin(LandscapeMarginMark);
    }
    // The one comparison here that ignores case. "T6ColFFFTrad" matches by its first five letters.
    bool IsSixColumnBill() const override { return Row().startsWith(u"T6Col", Qt::CaseInsensitive); }
    bool IsEBillTemplate() const override
    {
        // The prefix also takes in TJBillTemplateAlt. It does not reach
        // TJBillDisbursementSchedule, which is therefore named in full, nor TJBillXMLTemplate,
        // which is no e-bill by this test.
        return Row().startsWith(u"TJBillTemplate") || Row() == u"TCOPEBillTemplate" ||
               Row() == u"TCOPEShortFormTemplate" || Row() == u"TJBillDisbursementSchedule";
    }
    bool IsXLSXTemplate() const override { return Row() == u"TJBillTemplate" || Row() == u"TJBillTemplateAlt"; }
    bool IsCostsBudgetTemplate() const override
    {
        // The simplified budgets need a prefix of their own:
        // TSimplifiedCostsBudgetVariationTemplate does not begin with "TCostsBudget".
        return Row().startsWith(u"TCostsBudget") || Row() == u"TCBSDTableTemplate" ||
               Row().startsWith(u"TSimplified");
    }
    bool IsDisbursementReport() const override { return Row() == u"TDisbursementReport"; }
    bool IsFixedCostsStatement() const override { return Row() == u"TStatementOfFixedCostsTemplate"; }
    bool IsFRCStatement() const override { return Row() == u"TStatementOfFixedCostsTemplate"; }
    // The "v" in the prefix keeps the two claim forms apart: in a name beginning "TClaim1Av" the
    // character after the 1 is "A", so it matches the next query and not this one.
    bool IsClaim1Form() const override { return Row().startsWith(u"TClaim1v"); }
    bool IsClaim1AForm() const override { return Row().startsWith(u"TClaim1Av"); }
    bool IsCCMSForm() const override { return Row().startsWith(u"TCCMS"); }

private:
    QString Row() const { return FInfo->ClassName(); }
    const TkrClassInfo* FInfo;
};

// The class descriptions of the rows, one per row, spelt as the row is.
inline const TkrClassInfo* RowInfo(int Index)
{
    // Deques, because push_back leaves existing elements where they are. Each description points
    // into the bytes of its name, and callers keep pointers to the descriptions. Both are filled
    // on the first call and only indexed afterwards; Index must lie within the rows, as nothing
    // checks it.
    static std::deque<QByteArray> Names;
    static std::deque<TkrClassInfo> Infos;
    if (Infos.empty())
        for (const QString& Row : TemplateClassRows()) {
            Names.push_back(Row.toLatin1());
            Infos.push_back({Names.back().constData(), &TExportingTemplate::StaticClass(), nullptr});
        }
    return &Infos[Index];
}

// The row number is a template argument, so each row has a function of its own and needs no stored
// state: MakeRow<3> builds a template that describes itself with RowInfo(3).
template <int N>
std::unique_ptr<TExportingTemplate> MakeRow(const TExportingTemplateArgs& A)
{
    return std::make_unique<TRowTemplate>(A, RowInfo(N));
}

// The fold runs from left to right and pairs the name at position N with MakeRow<N>. Both sides
// read the same list, so a name cannot end up with another row's description.
template <int... N>
void RegisterRows(std::integer_sequence<int, N...>)
{
    (RegisterTemplateClass(TemplateClassRows()[N], &MakeRow<N>), ...);
}

// Every row of the table answered by its test class.
inline void RegisterAllTemplateClasses()
{
    // The sequence needs a length known at compile time, so the number of rows is written out. It
    // has to follow the table: a larger number would index past its end, a smaller one would leave
    // the last rows without a class.
    RegisterRows(std::make_integer_sequence<int, 90>());
}

// Goes through all rows, including one a test has already unregistered itself, as the tests that
// remove TN258 do.
inline void UnregisterAllTemplateClasses()
{
    for (const QString& Row : TemplateClassRows())
        UnregisterTemplateClass(Row);
}

// The registry's dialogs answered from a script, each call recorded.
class TScriptedTemplateUI final : public TExportUIService
{
public:
    // Takes the place of the installed service for its own lifetime and puts the former one back
    // when destroyed, so objects of this kind must end in the reverse order of their creation.
    TScriptedTemplateUI() { FPrevious = InstallExportUIService(this); }
    ~TScriptedTemplateUI() override { InstallExportUIService(FPrevious); }

    bool LaunchWP(const QString&) override { return false; }
    void UpdateCustomTemplate(const QString& TemplateName, bool& CLS, bool& IP, bool& SplitCLSIP) override
    {
        Updated << TemplateName;
        CLS = UpdateCLS;
        IP = UpdateIP;
        SplitCLSIP = UpdateSplit;
    }
    // Fills in Location even when the answer is a cancel, so a caller has to go by the result.
    bool InstallTemplateLocation(const QString& Folder, QString& Location) override
    {
        InstallFolders << Folder;
        Location = InstallLocation;
        return InstallOK;
    }
    // An empty ImportFiles plays the cancelled dialog; SaveAs does the same for the save dialog
    // below.
    bool SelectTemplateFiles(const QString&, QStringList& FileNames) override
    {
        FileNames = ImportFiles;
        return !ImportFiles.isEmpty();
    }
    bool SaveTemplateFile(const QString&, QString& FileName) override
    {
        // Recorded before the name is overwritten: on entry it is the engine's proposal, on return
        // the user's choice.
        Proposed << FileName;
        FileName = SaveAs;
        return !SaveAs.isEmpty();
    }

    QStringList Updated;
    bool UpdateCLS = false, UpdateIP = false, UpdateSplit = false;
    QStringList InstallFolders;
    QString InstallLocation;
    bool InstallOK = true;
    QStringList ImportFiles;
    QStringList Proposed;
    QString SaveAs;

private:
    TExportUIService* FPrevious = nullptr;
};

// Gives both registry roots and the settings folder temporary places, so a test starts from an
// empty store and leaves nothing behind for the next.
class TemplateStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FUser.isValid() && FMachine.isValid() && FData.isValid());
        TRegistry::SetStorageFolder(TRegistryRoot::CurrentUser, FUser.path());
        TRegistry::SetStorageFolder(TRegistryRoot::LocalMachine, FMachine.path());
        // Must be read before the line below replaces it; TearDown writes it back.
        FOldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", FData.path().toUtf8());
        // Needed before a check runs, since a catalogue row whose class is not registered is not
        // installed.
        RegisterAllTemplateClasses();
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", FOldData);
        UnregisterAllTemplateClasses();
    }

    // Without a name this is the key that holds all entries and the Version value. The root is
    // asked for on each call because it differs by edition, so the helpers below follow
    // SetBudgetEdition.
    static QString Key(const QString& Name = QString())
    {
        const QString Root = TExportTemplateRegistry::TemplatesKey();
        return Name.isEmpty() ? Root : Root + u'\\' + Name;
    }
    // An entry as an older program left it; values by name, numbers as
    // integers.
    static void Seed(const QString& Name, std::initializer_list<std::pair<const char*, QVariant>> Values)
    {
        // Opens the entry, creating it if need be, and writes just the values given. Seeding an
        // existing entry with EndAt alone leaves its class, group and switches as they were.
        TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey(Key(Name), true));
        for (const auto& [ValueName, Value] : Values) {
            if (Value.typeId() == QMetaType::QString)
                Reg.WriteString(Q(ValueName), Value.toString());
            else
                Reg.WriteInteger(Q(ValueName), Value.toInt());
        }
    }
    static void SeedVersion(int Version)
    {
        TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey(Key(), true));
        Reg.WriteInteger(Q("Version"), Version);
    }
    static int Version()
    {
        TRegistry Reg;
        // -1 stands for both a missing key and a key without the value.
        return Reg.OpenKeyReadOnly(Key()) && Reg.ValueExists(Q("Version")) ? Reg.ReadInteger(Q("Version"), -1) : -1;
    }
    static bool EntryExists(const QString& Name) { return TRegistry().KeyExists(Key(Name)); }
    static QString ReadString(const QString& Name, const char* Value)
    {
        TRegistry Reg;
        // The marker keeps a missing entry apart from a stored empty string, so a comparison with
        // an empty Location or Preview fails when the entry is not there.
        return Reg.OpenKeyReadOnly(Key(Name)) ? Reg.ReadString(Q(Value)) : Q("<no entry>");
    }
    // -1 for a missing value.
    static int ReadInt(const QString& Name, const char* Value)
    {
        TRegistry Reg;
        if (!Reg.OpenKeyReadOnly(Key(Name)) || !Reg.ValueExists(Q(Value)))
            return -1;
        return Reg.ReadInteger(Q(Value), -1);
    }
    static int EntryCount()
    {
        TRegistry Reg;
        // Counts subkeys; the Version value beside them adds nothing.
        return Reg.OpenKeyReadOnly(Key()) ? Reg.GetKeyNames().size() : 0;
    }
    // The settings file of an installed template in the default folder:
    // its root element's name, and one element's text.
    static bool LoadSettings(const QString& Name, TXmlDocument& Doc)
    {
        QFile File(QDir(ExportTemplateSettingsDir()).filePath(Name + Q(".xml")));
        return File.open(QIODevice::ReadOnly) && Doc.TryLoadFromBytes(File.readAll());
    }
    static QString SettingsRootName(const QString& Name)
    {
        TXmlDocument Doc;
        // Empty for a file that is missing, does not parse or has no root. One isEmpty test
        // therefore covers all three.
        return LoadSettings(Name, Doc) && Doc.Root() ? Doc.Root().Name() : QString();
    }
    static QString SettingsValue(const QString& Name, const char* Element)
    {
        TXmlDocument Doc;
        if (!LoadSettings(Name, Doc) || !Doc.Root())
            return QString();
        const TXmlNode Node = Doc.Root().FindChild(Element);
        // A missing element gives an empty string too, just as an unreadable file does.
        return Node ? Node.Text() : QString();
    }
    static QStringList Names(const TTemplateNames& List)
    {
        QStringList Result;
        for (const TNamedTemplate& Entry : List)
            Result << Entry.Name;
        return Result;
    }

    TTestKarvell FKarvell;
    TScriptedPrompt FPrompts;
    TScriptedTemplateUI FUI;
    TRecordingBusyMessage FBusy;
    QTemporaryDir FUser;
    QTemporaryDir FMachine;
    QTemporaryDir FData;
    QByteArray FOldData;
};

} // namespace kr::test
