// The main window's toolbar settings: the built-in defaults of each toolbar,
// their stored element, the switches for all toolbars and the default dock
// layouts.

#include "core/framework/kroptions.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Q;

// Puts the buttons in their stored order into one list, with "-" in front of a hidden one: a
// visible OpenBtn gives "OpenBtn", a hidden ReOpenBtn gives "-ReOpenBtn". One comparison then
// checks names, order and visibility together.
QStringList ButtonList(const TToolbarSettings& T)
{
    QStringList Out;
    for (const auto& B : T.Buttons())
        Out << (B->Visible() ? QString() : Q("-")) + B->Name();
    return Out;
}

} // namespace

// Asking the options for a toolbar by name is enough to make its entry, so each look-up here both
// creates and reads. The pointer comparisons show that a second spelling finds the same entry and
// does not add another.
TEST(ToolbarSettings, BuiltInDefaultsAndLookUp)
{
    TkrOptions O;
    TToolbarSettings* File = O.ToolbarSettings(Q("mainfilebar"));
    EXPECT_EQ(File->Name(), Q("mainfilebar"));
    EXPECT_TRUE(File->Visible());
    EXPECT_EQ(ButtonList(*File),
              QStringList({Q("NewBtn"), Q("OpenBtn"), Q("-ReOpenBtn"), Q("SaveBtn"), Q("-SaveAsBtn"), Q("UserEditBtn"),
                           Q("-NewFromTemplateBtn"), Q("-SaveAsTemplateBtn"), Q("ExportBtn"), Q("PreviewBtn"),
                           Q("ImportXMLBtn"), Q("-OutputXMLBtn"), Q("-ScratchPadBtn"), Q("InstructingSolicitorBtn"),
                           Q("-ViewTotalsBtn"), Q("-ExitBtn")}));
    // The look-up ignores case. The entry keeps the spelling it was first asked for by, which is
    // why its name above is all lower case.
    EXPECT_EQ(O.ToolbarSettings(Q("MainFileBar")), File);

    // The name is stored without the "RibbonQA" in front, so the long and the short form must
    // share one entry.
    TToolbarSettings* Tools = O.ToolbarSettings(Q("RibbonQAMainToolsBar"));
    EXPECT_EQ(Tools->Name(), Q("MainToolsBar"));
    EXPECT_FALSE(Tools->Visible());
    // Stops the test here on a wrong size, since the next check reads index 10.
    ASSERT_EQ(Tools->Buttons().size(), 19u);
    EXPECT_EQ(Tools->Buttons()[10]->Name(), Q("UnassignedActivityAttsSearchbtn"));
    EXPECT_EQ(O.ToolbarSettings(Q("MainToolsBar")), Tools);

    // Hidden holds the names of the hidden buttons in button order, joined by commas; an empty
    // text means that every button shows. The toolbar's own visibility is separate: MainOptionsBar
    // is hidden while none of its seven buttons is.
    const struct
    {
        const char* Name;
        bool Visible;
        size_t Buttons;
        const char* Hidden;
    } Defaults[] = {
        {"MainBillBar", true, 15, "EnhancementBtn,PendingWorkBtn"},
        {"MainWorkBar", true, 9, ""},
        {"MainOptionsBar", false, 7, ""},
        {"MainHelpBar", false, 9, ""},
    };
    for (const auto& D : Defaults) {
        const TToolbarSettings* T = O.ToolbarSettings(Q(D.Name));
        EXPECT_EQ(T->Visible(), D.Visible) << D.Name;
        EXPECT_EQ(T->Buttons().size(), D.Buttons) << D.Name;
        QStringList Hidden;
        for (const auto& B : T->Buttons())
            if (!B->Visible())
                Hidden << B->Name();
        EXPECT_EQ(Hidden.join(u','), Q(D.Hidden)) << D.Name;
    }
    EXPECT_TRUE(O.ToolbarSettings(Q("MainOptionsBar"))->ButtonSettings(Q("ToolBarBtn"), false)->Visible());

    // A name without built-in defaults still gets an entry: visible, arranged automatically and
    // with no buttons.
    TToolbarSettings* Other = O.ToolbarSettings(Q("SearchBar"));
    EXPECT_TRUE(Other->Visible());
    EXPECT_TRUE(Other->AutoArrange());
    EXPECT_TRUE(Other->Buttons().empty());

    // The switches for all toolbars reach the ones present, not later ones.
    O.SetTBToolbarCaptions(true);
    O.SetTBAutoArrange(false);
    for (const auto& T : O.Toolbars()) {
        EXPECT_TRUE(T->ShowCaption());
        EXPECT_FALSE(T->AutoArrange());
    }
    // This name must not have been asked for above, or the switches would already have reached it.
    // Both values are the opposite of what was just set, so the switches do not become the
    // defaults of new toolbars.
    const TToolbarSettings* Later = O.ToolbarSettings(Q("LaterBar"));
    EXPECT_FALSE(Later->ShowCaption());
    EXPECT_TRUE(Later->AutoArrange());
}

TEST(ToolbarSettings, StoredElement)
{
    TXmlDocument Doc;
    // The count says 3 but only one button element follows, and the row is written with a "$" in
    // front, which must read as 1.
    Doc.LoadFromBytes("<Item0><Name>MainWorkBar</Name><Row>$1</Row><DockPos>7</DockPos><ButtonCount>3</ButtonCount>"
                      "<Item0><Name>TWBtn</Name></Item0></Item0>");
    TToolbarSettings T;
    // A button from before the load. The size of 3 and TWBtn at index 0 below show that loading
    // replaces the list and does not add to it.
    T.ButtonSettings(Q("Gone"), true);
    T.LoadSettings(Doc.Root());
    EXPECT_EQ(T.Name(), Q("MainWorkBar"));
    EXPECT_EQ(T.Row(), 1);
    // Unlike a new toolbar, a stored one without these is hidden and fixed.
    EXPECT_FALSE(T.Visible());
    EXPECT_FALSE(T.AutoArrange());
    // The stored count decides the size, not the number of elements found: one element is read and
    // the places left over are filled with blank buttons.
    ASSERT_EQ(T.Buttons().size(), 3u);
    EXPECT_EQ(T.Buttons()[0]->Name(), Q("TWBtn"));
    // A stored button that says nothing of its visibility is visible, while a place with no
    // element at all is a hidden button without a name.
    EXPECT_TRUE(T.Buttons()[0]->Visible());
    EXPECT_EQ(T.Buttons()[2]->Name(), QString());
    EXPECT_FALSE(T.Buttons()[2]->Visible());

    // Written in full (the older floating fields as read) and read back.
    TXmlDocument Out;
    T.SaveSettings(Out.CreateRoot("Item0"));
    QStringList Names;
    for (TXmlNode N = Out.Root().FirstChild(); N; N = N.NextSibling())
        Names << N.Name();
    // The order of the elements is checked as well as their names. The blank buttons are written
    // too, so a count of 3 now has Item0 to Item2 behind it.
    EXPECT_EQ(Names.join(u' '), Q("Name Visible ShowCaption AutoArrange Left Top Row Width Height Floating "
                                  "FloatingWidth DockPos DockRow FloatingX FloatingY ButtonCount Item0 Item1 Item2"));
    EXPECT_EQ(Out.Root().FindChild("DockPos").Text(), Q("7"));
    // Comparing the bytes of two saves also covers fields that have no check of their own here: a
    // DockPos of 7 lost in reading would make the second save differ.
    TToolbarSettings Again;
    Again.LoadSettings(Out.Root());
    TXmlDocument Second;
    Again.SaveSettings(Second.CreateRoot("Item0"));
    EXPECT_EQ(Second.SaveToBytes(), Out.SaveToBytes());

    // A huge count in a damaged file is not taken at its word.
    Doc.LoadFromBytes("<Item0><ButtonCount>2147483647</ButtonCount></Item0>");
    // As missing buttons are filled in up to the count, an unlimited count would create over two
    // thousand million of them. Only the upper bound is fixed here, not the exact size.
    T.LoadSettings(Doc.Root());
    EXPECT_LE(T.Buttons().size(), size_t(kr::MaxStoredListCount));
}

TEST(ToolbarSettings, OptionsKeepTheToolbarsAndLayouts)
{
    TkrOptions O;
    O.SetTBImageCaptions(true);
    O.SetTBIconSize(isSmall);
    O.ToolbarSettings(Q("MainFileBar"))->SetWidth(343);
    // The result is not used: the look-up alone adds the toolbar, which makes the stored count 2.
    O.ToolbarSettings(Q("Custom"));
    // Set so that the read back can show this switch does not come back: it is false again after
    // loading.
    O.SetKR2Toolbars(true);
    // The empty line in the middle must keep its place, so it has to be stored as an empty element
    // and not skipped.
    O.TBIniFile() = QStringList{Q("[KR4TOOLBARS]"), QString(), Q("A=1")};
    TXmlDocument Doc;
    O.SaveSettings(Doc.CreateRoot("LocalSettings"));
    const TXmlNode Toolbars = Doc.Root().FindChild("Toolbars");
    EXPECT_EQ(Toolbars.FindChild("ToolbarCount").Text(), Q("2"));
    EXPECT_EQ(Toolbars.FindChild("Item1").FindChild("Name").Text(), Q("Custom"));
    const QByteArray Bytes = Doc.SaveToBytes();
    // These lines are numbered from 1, while toolbar items are numbered from 0. Names such as <1>
    // are not valid in standard XML, so another parser may refuse this element. The line breaks
    // and indentation are part of the comparison.
    EXPECT_TRUE(Bytes.contains("<AdvToolbarPositions>\n    <1>[KR4TOOLBARS]</1>\n    <2/>\n    <3>A=1</3>"))
        << Bytes.constData();

    TkrOptions Again;
    TXmlDocument Read;
    Read.LoadFromBytes(Bytes);
    Again.LoadSettings(Read.Root());
    EXPECT_FALSE(Again.KR2Toolbars());
    EXPECT_TRUE(Again.TBImageCaptions());
    EXPECT_EQ(Again.TBIconSize(), isSmall);
    ASSERT_EQ(Again.Toolbars().size(), 2u);
    EXPECT_EQ(Again.ToolbarSettings(Q("mainfilebar"))->Width(), 343);
    // Still the 16 built-in buttons: the stored ones do not add to the defaults.
    EXPECT_EQ(Again.ToolbarSettings(Q("MainFileBar"))->Buttons().size(), 16u);
    EXPECT_EQ(Again.TBIniFile(), O.TBIniFile());
    // The saved lines return to the one list they came from; this second list was never filled and
    // stays empty.
    EXPECT_TRUE(Again.TBIniFileBM().isEmpty());
}

TEST(ToolbarSettings, DefaultDockLayouts)
{
    // The whole layout as one text, so the order of lines counts too. The visible bars of row 0
    // stand 2 apart: 3 + 343 + 2 = 348 for MainBillBar, and 348 + 463 + 2 = 813 for MainWorkBar.
    // Within each bar the shown buttons come before the hidden ones.
    const QString Drafting = Q(
        "[KR4TOOLBARS]\nToolBarCount=6\nRowCount=1\n"
        "Name1=MainFileBar\nMainFileBar.Row=0\nMainFileBar.Left=3\nMainFileBar.Top=1\nMainFileBar.Width=343\n"
        "MainFileBar.Height=44\nMainFileBar.Visible=1\n"
        "Name2=MainBillBar\nMainBillBar.Row=0\nMainBillBar.Left=348\nMainBillBar.Top=1\nMainBillBar.Width=463\n"
        "MainBillBar.Height=44\nMainBillBar.Visible=1\n"
        "Name3=MainWorkBar\nMainWorkBar.Row=0\nMainWorkBar.Left=813\nMainWorkBar.Top=1\nMainWorkBar.Width=383\n"
        "MainWorkBar.Height=44\nMainWorkBar.Visible=1\n"
        "Name4=MainOptionsBar\nMainOptionsBar.Row=2\nMainOptionsBar.Left=3\nMainOptionsBar.Top=91\n"
        "MainOptionsBar.Width=0\nMainOptionsBar.Height=26\nMainOptionsBar.Visible=0\n"
        "Name5=MainToolsBar\nMainToolsBar.Row=1\nMainToolsBar.Left=388\nMainToolsBar.Top=46\nMainToolsBar.Width=0\n"
        "MainToolsBar.Height=26\nMainToolsBar.Visible=0\n"
        "Name6=MainHelpBar\nMainHelpBar.Row=2\nMainHelpBar.Left=308\nMainHelpBar.Top=91\nMainHelpBar.Width=0\n"
        "MainHelpBar.Height=26\nMainHelpBar.Visible=0\n"
        "\n[UnDockedAdvToolBars]\n"
        "MainFileBar.NewBtn=1\nMainFileBar.OpenBtn=1\nMainFileBar.SaveBtn=1\nMainFileBar.UserEditBtn=1\n"
        "MainFileBar.InstructingSolicitorBtn=1\nMainFileBar.ExportBtn=1\nMainFileBar.ImportXMLBtn=1\n"
        "MainFileBar.PreviewBtn=1\nMainFileBar.ReOpenBtn=0\nMainFileBar.SaveAsBtn=0\n"
        "MainFileBar.NewFromTemplateBtn=0\nMainFileBar.SaveAsTemplateBtn=0\nMainFileBar.OutputXMLBtn=0\n"
        "MainFileBar.ScratchPadBtn=0\nMainFileBar.ViewTotalsBtn=0\nMainFileBar.ExitBtn=0\n"
        "MainBillBar.CaseDetailsDropBtn=1\nMainBillBar.PartsBtn=1\nMainBillBar.CostsBudgetBtn=1\n"
        "MainBillBar.FeeEarnersBtn=1\nMainBillBar.CategoriesBtn=1\nMainBillBar.CounselBtn=1\n"
        "MainBillBar.BillsBtn=1\nMainBillBar.NarrativeBtn=1\nMainBillBar.RatesBtn=1\nMainBillBar.SuccessFeesBtn=1\n"
        "MainBillBar.PartiesBtn=1\nMainBillBar.EnhancementBtn=0\nMainBillBar.PendingWorkBtn=0\n"
        "MainWorkBar.DocumentsBtn=1\nMainWorkBar.MiscDisbsBtn=1\nMainWorkBar.PartRatesBtn=1\n"
        "MainWorkBar.ProcStepsBtn=1\nMainWorkBar.PartyWorkBtn=1\nMainWorkBar.CostsBtn=1\nMainWorkBar.TWBtn=1\n"
        "MainWorkBar.PartAttsBtn=1\nMainWorkBar.PartDisbsBtn=1\n"
        "MainOptionsBar.LocalSettingsBtn=1\nMainOptionsBar.PresetsBtn=1\nMainOptionsBar.AbbreviationsBtn=1\n"
        "MainOptionsBar.ExportPhrasesBtn=1\nMainOptionsBar.ExportTemplatesBtn=1\nMainOptionsBar.ProfilesBtn=1\n"
        "MainOptionsBar.ToolBarBtn=1\n"
        "MainToolsBar.SearchAndReplaceBtn=1\nMainToolsBar.BlankTimeSearchBtn=1\nMainToolsBar.SortAttsBtn=1\n"
        "MainToolsBar.UnassignedPhaseAttsSearchBtn=1\nMainToolsBar.EstimatedTimeSearchBtn=1\n"
        "MainToolsBar.UnassignedPhaseDisbsSearchBtn=1\nMainToolsBar.CalcBtn=1\nMainToolsBar.ExcludedAttsSearchBtn=1\n"
        "MainToolsBar.SpellCheckBtn=1\nMainToolsBar.ExcludedDisbsSearchBtn=1\nMainToolsBar.TimeRecBtn=1\n"
        "MainToolsBar.BackupSettingsBtn=1\nMainToolsBar.BlankDisbsSearchBtn=1\n"
        "MainToolsBar.MarkDisbsAssessedBtn=1\nMainToolsBar.VerifyCounselSearchBtn=1\n"
        "MainToolsBar.UnassignedTaskAttsSearchBtn=0\nMainToolsBar.UnassignedTaskDisbsSearchBtn=0\n"
        "MainToolsBar.UnassignedActivityDisbsSearchBtn=0\nMainToolsBar.UnassignedActivityAttsSearchbtn=0\n"
        "MainHelpBar.HelpBtn=1\nMainHelpBar.UserGuideBtn=1\nMainHelpBar.SupportHomePageBtn=1\n"
        "MainHelpBar.EmailSupportBtn=1\nMainHelpBar.HomePageBtn=1\nMainHelpBar.TipOfTheDayBtn=1\n"
        "MainHelpBar.AboutBtn=1\nMainHelpBar.CheckForUpdatesBtn=1\nMainHelpBar.ConfigureUpdatesBtn=1");
    EXPECT_EQ(TkrOptions::DefaultToolbarPositions(false).join(u'\n'), Drafting);

    // The budgeting layout differs in these lines only.
    const QStringList Budgeting = TkrOptions::DefaultToolbarPositions(true);
    // Splitting keeps the empty line before the second section, so both lists have the same line
    // at the same index.
    const QStringList DraftingLines = Drafting.split(u'\n');
    // The loop below reads both lists with one index, so equal sizes are needed before it starts.
    ASSERT_EQ(Budgeting.size(), DraftingLines.size());
    QStringList Different;
    for (qsizetype i = 0; i < Budgeting.size(); ++i)
        if (Budgeting[i] != DraftingLines[i])
            Different << Budgeting[i];
    // Only the budgeting side of each difference is collected, in layout order. The narrower
    // MainBillBar moves its neighbour: 348 + 263 + 2 = 613. Buttons hidden here keep their lines,
    // so the shown ones no longer all come first.
    EXPECT_EQ(Different,
              QStringList({Q("MainBillBar.Width=263"), Q("MainWorkBar.Left=613"), Q("MainWorkBar.Width=103"),
                           Q("MainToolsBar.Left=3"), Q("MainBillBar.BillsBtn=0"), Q("MainBillBar.NarrativeBtn=0"),
                           Q("MainBillBar.RatesBtn=0"), Q("MainBillBar.SuccessFeesBtn=0"),
                           Q("MainBillBar.PartiesBtn=0"), Q("MainWorkBar.PartRatesBtn=0"),
                           Q("MainWorkBar.ProcStepsBtn=0"), Q("MainWorkBar.PartyWorkBtn=0"),
                           Q("MainWorkBar.CostsBtn=0"), Q("MainWorkBar.TWBtn=0"), Q("MainWorkBar.PartAttsBtn=0"),
                           Q("MainWorkBar.PartDisbsBtn=0"), Q("MainToolsBar.MarkDisbsAssessedBtn=0"),
                           Q("MainToolsBar.VerifyCounselSearchBtn=0")}));
}
