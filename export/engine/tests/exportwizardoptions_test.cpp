// The export wizard's stored choices: defaults for what a file lacks, the
// keys the budgeting edition leaves alone, and notes switched on for one
// export only.

#include "export/engine/exportwizardoptions.h"

#include "core/framework/karvell.h"

#include <gtest/gtest.h>

namespace {

// Sets the edition for one block and puts the old one back at its end, also when a failed check
// leaves the block early. The edition belongs to the global Karvell, so a change left behind would
// reach later tests.
struct EditionScope
{
    // FOld is initialised before the body runs, so it holds the edition from before the change.
    explicit EditionScope(bool Budget) : FOld(Karvell->BudgetEdition()) { Karvell->SetBudgetEdition(Budget); }
    ~EditionScope() { Karvell->SetBudgetEdition(FOld); }
    bool FOld;
};

// Saves the options to a new document and cuts off what comes before the root element, so that the
// tests can compare the text of the settings alone.
QByteArray Saved(const TExportWizardOptions& Options)
{
    TXmlDocument Doc;
    Options.SaveSettings(Doc.CreateRoot("ExportWizardSettings"));
    const QByteArray Bytes = Doc.SaveToBytes(TXmlDocument::Encoding::Utf8, false);
    return Bytes.mid(Bytes.indexOf("<ExportWizardSettings"));
}

} // namespace

TEST(ExportWizardOptions, MissingKeysKeepTheirDefaultsAndEverythingRoundTrips)
{
    TXmlDocument Doc;
    // The key is "notes" here but is saved as "Notes": reading it does not depend on the case of
    // its letters.
    Doc.LoadFromBytes("<ExportWizardSettings><FileSave>2</FileSave><notes>true</notes>"
                      "<CPHearings>7</CPHearings></ExportWizardSettings>");
    TExportWizardOptions Options;
    // Switched off before loading, so that the true below shows that a missing key sets the
    // default and does not just leave the old value.
    Options.SetViewRTF(false);
    Options.LoadSettings(Doc.Root());
    EXPECT_TRUE(Options.ViewRTF()) << "a file without RTFView views RTF files";
    EXPECT_TRUE(Options.SortByDate());
    EXPECT_EQ(Options.FileSave(), 2);
    EXPECT_TRUE(Options.Notes());
    EXPECT_EQ(Options.CPHearings(), milMultiLine) << "an ordinal outside the type";
    EXPECT_EQ(Options.XLSFormat(), xf2007);

    // milSingleLine is stored as its ordinal, the 1 in the text below. The 7 read above has no
    // such value and became milMultiLine.
    Options.SetCPHearings(milSingleLine);
    Options.SetXMLTotals(true);
    Options.SetDraft(true);
    const QByteArray Bytes = Saved(Options);
    // The full text fixes the order of the keys and the form of the values: true or false for
    // switches, numbers for FileSave and CPHearings. XLSFormat has no element here.
    EXPECT_EQ(Bytes, "<ExportWizardSettings><FileSave>2</FileSave><RTFView>true</RTFView><PDFView>true</PDFView>"
                     "<XLSView>true</XLSView><Draft>true</Draft><Notes>true</Notes><SortByDate>true</SortByDate>"
                     "<CPHearings>1</CPHearings><Claim1PartBreak>false</Claim1PartBreak>"
                     "<CPEventsPartBreak>false</CPEventsPartBreak><LettersInAtZeroRates>false</LettersInAtZeroRates>"
                     "<XMLTotals>true</XMLTotals><CCMSCompatibleFileName>false</CCMSCompatibleFileName>"
                     "</ExportWizardSettings>");
    TXmlDocument Again;
    Again.LoadFromBytes(Bytes);
    TExportWizardOptions Read;
    Read.LoadSettings(Again.Root());
    // Saving what was read back checks the stored keys in one go. A key that loading passed over
    // would show where its value is not the default, as with Notes.
    EXPECT_EQ(Saved(Read), Bytes);
}

TEST(ExportWizardOptions, TheBudgetingEditionKeepsTheDraftingKeysAsItFoundThem)
{
    TXmlDocument Doc;
    // The 1 is deliberate: a value read and written anew would come out as true, so only text kept
    // as found gives 1 again. CCMSCompatibleFileName is left out to see that it is not added.
    Doc.LoadFromBytes("<ExportWizardSettings><XMLTotals>true</XMLTotals><LettersInAtZeroRates>1"
                      "</LettersInAtZeroRates></ExportWizardSettings>");
    {
        const EditionScope Budget(true);
        TExportWizardOptions Options;
        Options.LoadSettings(Doc.Root());
        // The file says true, but in this edition the switch reads as false.
        EXPECT_FALSE(Options.XMLTotals());
        EXPECT_FALSE(Options.LettersInAtZeroRates());
        EXPECT_FALSE(Options.CCMSCompatibleFileName());
        // Setting the switch here must not reach the file either: true is still what gets saved.
        Options.SetXMLTotals(false);
        const QByteArray Bytes = Saved(Options);
        // The kept keys are written last and in the saving order, LettersInAtZeroRates before
        // XMLTotals, though the file read had them the other way round.
        EXPECT_TRUE(Bytes.endsWith("<CPEventsPartBreak>false</CPEventsPartBreak>"
                                   "<LettersInAtZeroRates>1</LettersInAtZeroRates><XMLTotals>true</XMLTotals>"
                                   "</ExportWizardSettings>"))
            << "written back as read; the missing key stays missing: " << Bytes.constData();
        // From here Doc holds what the budgeting edition saved, so the drafting options below read
        // that and not the first text.
        Doc.LoadFromBytes(Bytes);
    }
    TExportWizardOptions Drafting;
    Drafting.LoadSettings(Doc.Root());
    EXPECT_TRUE(Drafting.XMLTotals()) << "a drafting user's choice survives the budgeting edition";
    EXPECT_TRUE(Drafting.LettersInAtZeroRates());
    EXPECT_FALSE(Drafting.CCMSCompatibleFileName());
}

TEST(ExportWizardOptions, TheModelReadsTheSwitchesThroughItsService)
{
    TExportWizardOptions Options;
    Options.SetSortByDate(false);
    Options.SetLettersInAtZeroRates(true);
    Options.SetClaim1PartBreak(true);
    // Options is local to the test, so the service installed before must be put back, or the
    // global would point to a dead object. The checks between are EXPECT, which carry on after a
    // failure and so reach that line.
    TExportWizardOptionsService* Previous = InstallExportWizardOptionsService(&Options);
    EXPECT_FALSE(ExportWizardOptions().SortByDate());
    EXPECT_TRUE(ExportWizardOptions().LettersInAtZeroRates());
    EXPECT_TRUE(ExportWizardOptions().Claim1PartBreak());
    InstallExportWizardOptionsService(Previous);
}

TEST(ExportWizardOptions, TemporaryNotesUndoOnlyTheirOwnSwitch)
{
    TExportWizardOptions Options;
    Options.SetTempNotes(true);
    EXPECT_TRUE(Options.Notes());
    Options.SetTempNotes(false);
    EXPECT_FALSE(Options.Notes()) << "switched on for the export only";

    Options.SetNotes(true);
    // Notes are already on, so the temporary switch changes nothing and has nothing to undo. In
    // the first half it was the one that turned them on, and so it turns them off.
    Options.SetTempNotes(true);
    Options.SetTempNotes(false);
    EXPECT_TRUE(Options.Notes()) << "the user's own choice stays";

    // Clearing drops the 2, and the 0 added afterwards is kept as a part like any other.
    Options.AddCPHearingPart(2);
    Options.ClearCPHearingParts();
    Options.AddCPHearingPart(0);
    EXPECT_EQ(Options.CPHearingParts(), QList<int32_t>{0});
}

TEST(ExportWizardOptions, TheStoredEventsPartBreakReachesTheSharedHelpers)
{
    // No control sets it: only a settings file does, and the case plans read
    // it through the options service.
    TXmlDocument Doc;
    Doc.LoadFromBytes("<ExportWizardSettings><CPEventsPartBreak>true</CPEventsPartBreak></ExportWizardSettings>");
    TExportWizardOptions Options;
    // The same object seen through the service's interface, so it shows the loaded value without
    // being fetched again.
    const TExportWizardOptionsService& Service = Options;
    EXPECT_FALSE(Service.CPEventsPartBreak());
    Options.LoadSettings(Doc.Root());
    EXPECT_TRUE(Service.CPEventsPartBreak());
    TExportWizardOptionsService* Before = InstallExportWizardOptionsService(&Options);
    EXPECT_TRUE(ExportWizardOptions().CPEventsPartBreak());
    InstallExportWizardOptionsService(Before);
    // With the earlier service back, the loaded true is gone. This holds only as long as other
    // tests also put back the service they replaced.
    EXPECT_FALSE(ExportWizardOptions().CPEventsPartBreak()) << "the headless service";
}
