// The Sections page of the Bill Sections window: the settings of the one
// section chosen in the list, the procedural-steps settings of the bill and
// the item counts of party sections, and the rules that keep the section's
// choices to those its layout can show.

#include "export/wizard/billsectionsform.h"

#include "export/billmodel/exportingbill.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/krcombobox.h"
#include "grid/wrappers/kredit.h"
#include "hub/picklists.h"
#include "core/framework/texthelpers.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>

namespace {

// Handed out by reference, so the handlers on this page write their defaults straight into the
// application's export options rather than into a copy.
TBillExportOptions& PageDefaults() { return *ApplicationExportOptions().BillEP(); }

// Used by both the Claim In Columns and the Numbering groups. The position in this list is cast to
// TBillItemType and back, so the order must follow that enum; inserting or moving an entry would
// change the meaning of the choices stored.
QStringList ItemTypes()
{
    return {QStringLiteral("Items"), QStringLiteral("Summaries"), QStringLiteral("Total"), QStringLiteral(" Work Done")};
}

// The position is cast to TBillSpacing, for items and for summaries alike, so the order here is
// part of the stored value.
QStringList Spacings() { return {QStringLiteral("Single"), QStringLiteral("Double")}; }

// The position is cast to TProcStepCategoryPosition for both the IP and the LA group, so the order
// must match that enum.
QStringList CategoryPositions()
{
    return {QStringLiteral("Before description"), QStringLiteral("At start of description"),
            QStringLiteral("At end of description"), QStringLiteral("At start of first item"),
            QStringLiteral("At end of first item")};
}

} // namespace

// Builds a radio group bound to whichever section is chosen at the time of the click, not to a
// fixed one: the handler asks ChosenSection afresh, so one control serves every section entry. The
// item's position is the value that Get returns and Set receives. Rules marks a group whose choice
// affects what other controls may offer.
TkrRadioGroup* TBillSectionsForm::AddSectionRadio(
    const char* Name, const QString& Caption, const QStringList& Items,
    std::function<int(const TExportingBillSectionProperties&)> Get,
    std::function<void(TExportingBillSectionProperties&, int)> Set,
    std::function<void(TBillSectionDefaults&, int)> SetDefault, bool Rules)
{
    auto* Group = new TkrRadioGroup(Caption);
    Group->setObjectName(QString::fromLatin1(Name));
    Group->SetItems(Items);
    AddToSections(Group);
    // Get, Set and SetDefault are captured by copy because the handler runs long after this method
    // has returned. While FUpdating is set the handler leaves at once; otherwise loading a section
    // would write its values back and copy them into the defaults.
    Group->OnClick = [this, Group, Get, Set, SetDefault, Rules] {
        TExportingBillSectionProperties* S = ChosenSection();
        if (FUpdating || !S)
            return;
        const int Value = Group->ItemIndex();
        // A negative index means that nothing is chosen and must not be cast to an enum. An
        // unchanged value is not stored again, so clicking the current choice leaves the section
        // and the defaults alone.
        if (Value >= 0 && Value != Get(*S)) {
            Set(*S, Value);
            if (TBillSectionDefaults* D = SectionDefaultsOf(PageDefaults(), ChosenCode()))
                SetDefault(*D, Value);
        }
        // Run even when the value did not change, because the rules depend on the state of the
        // controls and not on this write. When the click comes from SectionRules itself, FEnabling
        // is set and the nested call returns at once.
        if (Rules)
            SectionRules();
    };
    // Registration is what makes FillSectionsPage load the group from the chosen section; a group
    // left out of this list would go on showing the previous section's choice.
    FSectionRadios.append({Group, Get});
    return Group;
}

// The check box counterpart of AddSectionRadio, without the rules step: a box made here does not
// trigger SectionRules. With a Parent the box goes into that widget's layout, which must already
// exist; without one it goes into the current column.
TkrCheckBox* TBillSectionsForm::AddSectionCheck(const char* Name, const QString& Caption,
                                                std::function<bool(const TExportingBillSectionProperties&)> Get,
                                                std::function<void(TExportingBillSectionProperties&, bool)> Set,
                                                std::function<void(TBillSectionDefaults&, bool)> SetDefault,
                                                QWidget* Parent, bool)
{
    auto* Box = new TkrCheckBox(Caption);
    Box->setObjectName(QString::fromLatin1(Name));
    if (Parent)
        Parent->layout()->addWidget(Box);
    else
        AddToSections(Box);
    Box->OnClick = [this, Box, Get, Set, SetDefault] {
        TExportingBillSectionProperties* S = ChosenSection();
        if (FUpdating || !S)
            return;
        const bool Value = Box->isChecked();
        if (Value == Get(*S))
            return;
        Set(*S, Value);
        if (TBillSectionDefaults* D = SectionDefaultsOf(PageDefaults(), ChosenCode()))
            SetDefault(*D, Value);
    };
    // As with the radio groups, FillSectionsPage loads just the boxes registered here.
    FSectionChecks.append({Box, Get});
    return Box;
}

// Bound to the exported bill and not to a section, so it takes its target from Bill and writes to
// the bill-wide defaults. It is not registered in FSectionRadios; FillSectionsPage has to load
// each group made here by name. FProcPanel and its layout must exist before the call.
TkrRadioGroup* TBillSectionsForm::AddProcRadio(const char* Name, const QString& Caption,
                                               std::function<int(const TExportingBill&)> Get,
                                               std::function<void(TExportingBill&, int)> Set,
                                               std::function<void(TBillExportOptions&, int)> SetDefault)
{
    auto* Group = new TkrRadioGroup(Caption);
    Group->setObjectName(QString::fromLatin1(Name));
    Group->SetItems(CategoryPositions());
    FProcPanel->layout()->addWidget(Group);
    Group->OnClick = [this, Group, Get, Set, SetDefault] {
        TExportingBill* B = Bill();
        if (FUpdating || !B)
            return;
        const int Value = Group->ItemIndex();
        if (Value < 0 || Value == Get(*B))
            return;
        Set(*B, Value);
        SetDefault(PageDefaults(), Value);
    };
    return Group;
}

// The check box form of AddProcRadio, with the same conditions: FProcPanel must be ready, and
// FillSectionsPage loads the box by name.
TkrCheckBox* TBillSectionsForm::AddProcCheck(const char* Name, const QString& Caption,
                                             std::function<bool(const TExportingBill&)> Get,
                                             std::function<void(TExportingBill&, bool)> Set,
                                             std::function<void(TBillExportOptions&, bool)> SetDefault)
{
    auto* Box = new TkrCheckBox(Caption);
    Box->setObjectName(QString::fromLatin1(Name));
    FProcPanel->layout()->addWidget(Box);
    Box->OnClick = [this, Box, Get, Set, SetDefault] {
        TExportingBill* B = Bill();
        if (FUpdating || !B)
            return;
        const bool Value = Box->isChecked();
        if (Value == Get(*B))
            return;
        Set(*B, Value);
        SetDefault(PageDefaults(), Value);
    };
    return Box;
}

// The column is whatever FSectionColumn says at the time of the call, so the order of the calls in
// BuildSections decides both the column and the place within it.
void TBillSectionsForm::AddToSections(QWidget* Control)
{
    FSectionColumns[FSectionColumn]->addWidget(Control);
}

// Builds the page once, for all sections; FillSectionsPage later loads the values of the chosen
// one. The order of the statements is the layout: controls are appended to the current column, and
// FSectionColumn moves from 0 to 1 to 2 as the method goes on. The columns must exist before the
// first control is added.
void TBillSectionsForm::BuildSections()
{
    QWidget* P = MakePage(pgSections, QStringLiteral("Sections"));
    // The page's own heading doubles as the section label, so FillSectionsPage replaces the word
    // "Sections" with the name of the chosen entry.
    FSectionLabel = FTitles[pgSections];
    FSectionLabel->setObjectName(QStringLiteral("SectionLabel"));
    auto* Note = new QLabel(QStringLiteral("All the following settings can be edited separately for each section in "
                                           "the exported bill. Just select the section you wish to edit on the left."));
    Note->setWordWrap(true);
    // Relies on MakePage giving the page a QVBoxLayout; with another kind of layout the cast would
    // yield null. The note goes in at position 1 and the columns at position 2, which keeps them
    // in that order below whatever stands at position 0.
    qobject_cast<QVBoxLayout*>(P->layout())->insertWidget(1, Note);
    auto* Body = new QWidget;
    auto* Grid = new QHBoxLayout(Body);
    Grid->setContentsMargins(0, 0, 0, 0);
    // Looping by reference to the pointer stores each new layout in the member array, where
    // AddToSections looks for it. The equal stretch of 1 shares the width evenly between the
    // columns.
    for (QVBoxLayout*& Column : FSectionColumns) {
        Column = new QVBoxLayout;
        Grid->addLayout(Column, 1);
    }
    qobject_cast<QVBoxLayout*>(P->layout())->insertWidget(2, Body);
    using S = TExportingBillSectionProperties;
    using D = TBillSectionDefaults;

    // Passes true for Rules because the threshold box is enabled according to this choice.
    FShowInScheduleBox = AddSectionRadio(
        "ShowInScheduleBox", QStringLiteral("Show Attendances In Schedule"),
        {QStringLiteral("Never"), QStringLiteral("Always"), QStringLiteral(" When greater than or equal to")},
        [](const S& s) { return int(s.ShowInSchedule()); },
        [](S& s, int v) { s.SetShowInSchedule(TBillShowInSchedule(v)); },
        [](D& d, int v) { d.SetDefaultShowInSchedule(TBillShowInSchedule(v)); }, true);
    FScheduleThresholdBox = new TkrAdvSpinEdit;
    FScheduleThresholdBox->setObjectName(QStringLiteral("ScheduleThresholdBox"));
    FScheduleThresholdBox->setRange(0, 99999);
    AddToSections(FScheduleThresholdBox);
    // Written out by hand because the Add helpers cover just radio groups and check boxes. It
    // keeps to the same pattern: nothing during a fill, nothing without a section, nothing for an
    // equal value, then the section first and its defaults second.
    FScheduleThresholdBox->OnChange = [this](int Value) {
        TExportingBillSectionProperties* Sec = ChosenSection();
        if (FUpdating || !Sec || Sec->ScheduleThreshold() == Value)
            return;
        Sec->SetScheduleThreshold(Value);
        if (TBillSectionDefaults* Def = SectionDefaultsOf(PageDefaults(), ChosenCode()))
            Def->SetDefaultScheduleThreshold(Value);
    };
    FShortItemsBox = AddSectionCheck("ShortItemsBox", QStringLiteral("Short Attendance Descriptions"),
                                     [](const S& s) { return s.ShortItems(); },
                                     [](S& s, bool v) { s.SetShortItems(v); },
                                     [](D& d, bool v) { d.SetDefaultShortItems(v); });
    FLineBetweenCategoriesBox = AddSectionCheck(
        "LineBetweenCategoriesBox", QStringLiteral("Add blank line between categories"),
        [](const S& s) { return s.LineBetweenCategories(); }, [](S& s, bool v) { s.SetLineBetweenCategories(v); },
        [](D& d, bool v) { d.SetDefaultLineBetweenCategories(v); });
    // The label is handed back through the reference because its text changes later between
    // categories and fee earners. No items are added here, since the list depends on how the work
    // is grouped; FillSectionsPage supplies it. Both boxes share one handler, told apart by
    // Summary.
    auto MakeDescription = [this](const char* Name, QLabel*& Label, bool Summary) {
        auto* Box = new TkrAdvComboBox;
        Box->setObjectName(QString::fromLatin1(Name));
        Label = new QLabel(Summary ? QStringLiteral("Category description for summary")
                                   : QStringLiteral("Category description for attendances"));
        Label->setBuddy(Box);
        AddToSections(Label);
        AddToSections(Box);
        Box->OnChange = [this, Summary] { DescriptionChange(Summary); };
        return Box;
    };
    FCategoryDescriptionItemBox =
        MakeDescription("CategoryDescriptionItemBox", FCategoryDescriptionItemLabel, false);
    FItemSpacingBox = AddSectionRadio(
        "ItemSpacingBox", QStringLiteral("Item Spacing"), Spacings(), [](const S& s) { return int(s.ItemSpacing()); },
        [](S& s, int v) { s.SetItemSpacing(TBillSpacing(v)); },
        [](D& d, int v) { d.SetDefaultItemSpacing(TBillSpacing(v)); }, false);
    // The first caption is provisional: SectionRules rewrites it for party sections. The choices
    // are opened, closed and sometimes moved there as well, hence Rules is true.
    FCLSIPSectionBox = AddSectionRadio(
        "CLSIPSectionBox", QStringLiteral("LA/IP Work"),
        {QStringLiteral("Repeat Summaries"), QStringLiteral("Double Columns"), QStringLiteral("Double Totals")},
        [](const S& s) { return int(s.CLSIPSection()); },
        [](S& s, int v) { s.SetCLSIPSection(TCLSIPSectionType(v)); },
        [](D& d, int v) { d.SetDefaultCLSIPSection(TCLSIPSectionType(v)); }, true);
    // Controls added from here on go into the middle column.
    FSectionColumn = 1;
    // The choice most of SectionRules turns on: it decides whether the summary controls are
    // enabled and which items may be claimed in columns or numbered.
    FClaimTypeBox = AddSectionRadio(
        "ClaimTypeBox", QStringLiteral("Claim attendances"),
        {QStringLiteral("As amounts next to each"), QStringLiteral("Carry forward to summary")},
        [](const S& s) { return int(s.ClaimType()); }, [](S& s, int v) { s.SetClaimType(TBillAttsClaimType(v)); },
        [](D& d, int v) { d.SetDefaultClaimType(TBillAttsClaimType(v)); }, true);
    FClaimInColumnsBox = AddSectionRadio(
        "ClaimInColumnsBox", QStringLiteral("Claim In Columns"), ItemTypes(),
        [](const S& s) { return int(s.ClaimInColumns()); },
        [](S& s, int v) { s.SetClaimInColumns(TBillItemType(v)); },
        [](D& d, int v) { d.SetDefaultClaimInColumns(TBillItemType(v)); }, true);
    FNumberingBox = AddSectionRadio(
        "NumberingBox", QStringLiteral("Numbering"), ItemTypes(), [](const S& s) { return int(s.Numbering()); },
        [](S& s, int v) { s.SetNumbering(TBillItemType(v)); },
        [](D& d, int v) { d.SetDefaultNumbering(TBillItemType(v)); }, true);
    FSummarySpacingBox = AddSectionRadio(
        "SummarySpacingBox", QStringLiteral("Summary Spacing"), Spacings(),
        [](const S& s) { return int(s.SummarySpacing()); }, [](S& s, int v) { s.SetSummarySpacing(TBillSpacing(v)); },
        [](D& d, int v) { d.SetDefaultSummarySpacing(TBillSpacing(v)); }, false);
    FLineBeforeSummaryBox = AddSectionCheck("LineBeforeSummaryBox", QStringLiteral("Add blank line before summary"),
                                            [](const S& s) { return s.LineBeforeSummary(); },
                                            [](S& s, bool v) { s.SetLineBeforeSummary(v); },
                                            [](D& d, bool v) { d.SetDefaultLineBeforeSummary(v); });
    FCategoryDescriptionSummaryBox =
        MakeDescription("CategoryDescriptionSummaryBox", FCategoryDescriptionSummaryLabel, true);
    // The yes/no setting is shown as two choices in reverse order: true is position 0 and false is
    // position 1. Choosing "enhancement amount" gives v = 1, so v == 0 is false and
    // SetSeparateEnh(false) is called. The empty last function means that the choice is kept in
    // the section and not copied to the defaults.
    FSeparateEnhBox = AddSectionRadio(
        "SeparateEnhBox", QStringLiteral("Claim Enhancement by"),
        {QStringLiteral("enhancement type"), QStringLiteral("enhancement amount")},
        [](const S& s) { return s.SeparateEnh() ? 0 : 1; }, [](S& s, int v) { s.SetSeparateEnh(v == 0); },
        [](D&, int) {}, false);
    FSeparateEnhBox->hide();
    FShowRateClassWhereNotDefaultBox = AddSectionCheck(
        "ShowRateClassWhereNotDefaultBox", QStringLiteral("Show the rate class where it is not the default"),
        [](const S& s) { return s.ShowRateClassWhereNotDefault(); },
        [](S& s, bool v) { s.SetShowRateClassWhereNotDefault(v); },
        [](D& d, bool v) { d.SetDefaultShowRateClassWhereNotDefault(v); });

    // The bill-wide switch shown with the procedural steps. Its setter only
    // stores, so the file is marked changed here: it is saved with the file.
    FProcCounselBeforeAttendancesBox = new TkrCheckBox(QStringLiteral("Show Counsel Fees before attendances"));
    FProcCounselBeforeAttendancesBox->setObjectName(QStringLiteral("ProcCounselBeforeAttendancesBox"));
    FProcCounselBeforeAttendancesBox->hide();
    AddToSections(FProcCounselBeforeAttendancesBox);
    // Does not go through AddProcCheck, as the box stands outside FProcPanel and its handler has
    // to mark the file itself. The equality test comes first, so a click that changes nothing does
    // not mark the file.
    FProcCounselBeforeAttendancesBox->OnClick = [this] {
        TExportingBill* B = Bill();
        if (FUpdating || !B)
            return;
        const bool Value = FProcCounselBeforeAttendancesBox->isChecked();
        if (Value == B->ProcCounselbeforeAttendances())
            return;
        B->SetProcCounselbeforeAttendances(Value);
        B->DataChanged();
        PageDefaults().SetDefaultProcCounselbeforeAttendances(Value);
    };

    FSectionColumn = 2;
    // The panel and its layout must be made before the four Add calls below, which put their
    // controls into FProcPanel's layout and not into a column. Having them in one panel lets
    // FillSectionsPage show or hide them together.
    FProcPanel = new QWidget;
    FProcPanel->setObjectName(QStringLiteral("ProcPanel"));
    new QVBoxLayout(FProcPanel);
    FProcPanel->layout()->setContentsMargins(0, 0, 0, 0);
    using B = TExportingBill;
    using O = TBillExportOptions;
    FProcStepCategoryPositionIPBox = AddProcRadio(
        "ProcStepCategoryPositionIPBox", QStringLiteral("IP Category Position"),
        [](const B& b) { return int(b.ProcStepCategoryPositionIP()); },
        [](B& b, int v) { b.SetProcStepCategoryPositionIP(TProcStepCategoryPosition(v)); },
        [](O& o, int v) { o.SetDefaultProcStepCategoryPositionIP(TProcStepCategoryPosition(v)); });
    FProcStepCategoryParenthesisIPBox = AddProcCheck(
        "ProcStepCategoryParenthesisIPBox", QStringLiteral("Category in parenthesis"),
        [](const B& b) { return b.ProcStepCategoryParenthesisIP(); },
        [](B& b, bool v) { b.SetProcStepCategoryParenthesisIP(v); },
        [](O& o, bool v) { o.SetDefaultProcStepCategoryParenthesisIP(v); });
    FProcStepCategoryPositionCLSBox = AddProcRadio(
        "ProcStepCategoryPositionCLSBox", QStringLiteral("LA Category Position"),
        [](const B& b) { return int(b.ProcStepCategoryPositionCLS()); },
        [](B& b, int v) { b.SetProcStepCategoryPositionCLS(TProcStepCategoryPosition(v)); },
        [](O& o, int v) { o.SetDefaultProcStepCategoryPositionCLS(TProcStepCategoryPosition(v)); });
    FProcStepCategoryParenthesisCLSBox = AddProcCheck(
        "ProcStepCategoryParenthesisCLSBox", QStringLiteral("Category in parenthesis"),
        [](const B& b) { return b.ProcStepCategoryParenthesisCLS(); },
        [](B& b, bool v) { b.SetProcStepCategoryParenthesisCLS(v); },
        [](O& o, bool v) { o.SetDefaultProcStepCategoryParenthesisCLS(v); });
    AddToSections(FProcPanel);

    // The item counts of party sections: stored in the section without
    // marking it, so the window marks the file; new sections keep their own
    // fixed counts.
    FPartyPanel = new QWidget;
    FPartyPanel->setObjectName(QStringLiteral("PartyPanel"));
    new QVBoxLayout(FPartyPanel);
    FPartyPanel->layout()->setContentsMargins(0, 0, 0, 0);
    FPartyPanel->layout()->addWidget(new QLabel(QStringLiteral("Show the number of items for:")));
    // A row ties a control name and caption to the getter and setter of one count, as pointers to
    // members of the section. A further count needs just another row.
    struct TCount
    {
        const char* Name;
        const char* Caption;
        bool (S::*Get)() const;
        void (S::*Set)(bool);
    };
    const TCount Counts[] = {
        {"PartyAttsCountBox", "Attendances", &S::PartyAttsCount, &S::SetPartyAttsCount},
        {"PartyLongTCCOuntBox", "Long Telephone Calls", &S::PartyLongTCCount, &S::SetPartyLongTCCount},
        {"PartyLongLOCountBox", "Long Letters Out", &S::PartyLongLOCount, &S::SetPartyLongLOCount},
        {"PartyLongEOCountBox", "Long Emails", &S::PartyLongEOCount, &S::SetPartyLongEOCount},
        {"PartyMiscAttsCountBox", "Misc.Attendances", &S::PartyMiscAttsCount, &S::SetPartyMiscAttsCount},
        {"PartyPrepCountBox", "Preparation", &S::PartyPrepCount, &S::SetPartyPrepCount},
        {"PartyLongLICountBox", "Long Letters In", &S::PartyLongLICount, &S::SetPartyLongLICount},
    };
    for (const TCount& C : Counts) {
        // Copied into locals so that the lambdas capture the member pointers by value. The table
        // and the loop reference are gone once this method returns, while the handlers live as
        // long as the window.
        const auto Get = C.Get;
        const auto Set = C.Set;
        AddSectionCheck(
            C.Name, QString::fromLatin1(C.Caption), [Get](const S& s) { return (s.*Get)(); },
            [Set](S& s, bool v) {
                (s.*Set)(v);
                // Reached just after a real change, because the handler in AddSectionCheck returns
                // earlier when the value is the same.
                if (TExportingBill* Bl = Bill())
                    Bl->DataChanged();
            },
            [](D&, bool) {}, FPartyPanel, true);
    }
    AddToSections(FPartyPanel);

    FPreviewBtn = new QPushButton(QStringLiteral("Preview"));
    FPreviewBtn->setObjectName(QStringLiteral("PreviewBtn"));
    AddToSections(FPreviewBtn);
    connect(FPreviewBtn, &QPushButton::clicked, this, [this] { PreviewBtnClick(); });
    // Must come after the last control: the stretch takes up the spare height below, so the
    // controls stay at the top of their column.
    for (QVBoxLayout* Column : FSectionColumns)
        Column->addStretch(1);
}

// Serves both description boxes. Each box stands for two separate settings, one used when work is
// grouped by fee earner and one when it is grouped by category; the grouping at the moment of the
// change decides which is written. The other keeps its value and shows again when the grouping is
// switched back.
void TBillSectionsForm::DescriptionChange(bool Summary)
{
    TExportingBillSectionProperties* S = ChosenSection();
    // FFillingCombo is tested as well as FUpdating because clearing and refilling a box can move
    // its current index without the user having chosen anything.
    if (FUpdating || FFillingCombo || !S)
        return;
    TkrAdvComboBox* Box = Summary ? FCategoryDescriptionSummaryBox : FCategoryDescriptionItemBox;
    const int Index = Box->currentIndex();
    if (Index < 0)
        return;
    // May be null, so each write to the defaults below is guarded; the section is updated either
    // way.
    TBillSectionDefaults* D = SectionDefaultsOf(PageDefaults(), ChosenCode());
    // Read from the radio group on the Rates & narrative page, where position 1 stands for
    // grouping by fee earner. FillSectionsPage makes the same test, so that the list shown and the
    // setting written belong together.
    const bool FeeEarners = FGroupWorkByFeeEarnerBox->ItemIndex() == 1;
    // The description choices are stored without marking the section, so
    // the window marks the file: they are saved with it.
    bool Changed = false;
    if (FeeEarners) {
        // The position in the list is the stored value. With fee earner grouping, picking the
        // third entry of the summary box gives Index 2, which goes into
        // FeeEarnerDescriptionSummary while CategoryDescriptionSummary stays as it was.
        const auto V = TFeeEarnerDescriptionIndex(Index);
        if (Summary && S->FeeEarnerDescriptionSummary() != V) {
            S->SetFeeEarnerDescriptionSummary(V);
            if (D)
                D->SetDefaultFeeEarnerDescriptionSummary(V);
            Changed = true;
        } else if (!Summary && S->FeeEarnerDescriptionItem() != V) {
            S->SetFeeEarnerDescriptionItem(V);
            if (D)
                D->SetDefaultFeeEarnerDescriptionItem(V);
            Changed = true;
        }
    } else {
        const auto V = TCategoryDescriptionIndex(Index);
        if (Summary && S->CategoryDescriptionSummary() != V) {
            S->SetCategoryDescriptionSummary(V);
            if (D)
                D->SetDefaultCategoryDescriptionSummary(V);
            Changed = true;
        } else if (!Summary && S->CategoryDescriptionItem() != V) {
            S->SetCategoryDescriptionItem(V);
            if (D)
                D->SetDefaultCategoryDescriptionItem(V);
            Changed = true;
        }
    }
    if (Changed)
        if (TExportingBill* B = Bill())
            B->DataChanged();
}

// Loads the page from the chosen section and the bill in one pass, then lets SectionRules adjust
// it. Does nothing for a page entry or without a bill. FUpdating stays set throughout, the rules
// included, so the controls' handlers store nothing meanwhile; the guard clears it on the way out.
void TBillSectionsForm::FillSectionsPage()
{
    TExportingBillSectionProperties* S = ChosenSection();
    TExportingBill* B = Bill();
    if (!S || !B)
        return;
    FUpdating = true;
    const auto Done = qScopeGuard([this] { FUpdating = false; });
    const int Code = ChosenCode();
    FSectionLabel->setText(DoubleAmpersands(EntryText(Code)));
    FPages[pgSections]->setWindowTitle(EntryText(Code));
    // SetRadio runs the group's handler, which returns at once because FUpdating is set. The rules
    // therefore do not run on a half-loaded page, with some groups still showing the previous
    // section.
    for (const auto& [Group, Get] : FSectionRadios)
        SetRadio(Group, Get(*S));
    for (const auto& [Box, Get] : FSectionChecks)
        Box->setChecked(Get(*S));
    FScheduleThresholdBox->setValue(S->ScheduleThreshold());
    // The LA/IP choice is shown just when the bill involves both kinds of work.
    FCLSIPSectionBox->setVisible(CLS() && IP());
    const bool FeeEarners = FGroupWorkByFeeEarnerBox->ItemIndex() == 1;
    {
        // The items depend on the grouping, so both boxes are emptied and refilled on each fill.
        // The flag covers the whole block, the setting of the stored index included.
        FFillingCombo = true;
        const auto DoneCombo = qScopeGuard([this] { FFillingCombo = false; });
        for (TkrAdvComboBox* Box : {FCategoryDescriptionItemBox, FCategoryDescriptionSummaryBox}) {
            Box->clear();
            Box->addItems(kr::GetCategoryDescriptionTypes(FeeEarners));
        }
        if (FeeEarners) {
            FCategoryDescriptionItemLabel->setText(QStringLiteral("Fee Earner description for attendances"));
            FCategoryDescriptionSummaryLabel->setText(QStringLiteral("Fee Earner description for summary"));
            // Must come after the items have been added, as an index can be selected just when the
            // list already holds it.
            FCategoryDescriptionItemBox->setCurrentIndex(int(S->FeeEarnerDescriptionItem()));
            FCategoryDescriptionSummaryBox->setCurrentIndex(int(S->FeeEarnerDescriptionSummary()));
            FLineBetweenCategoriesBox->setText(QStringLiteral("Add blank line between fee earners"));
        } else {
            FCategoryDescriptionItemLabel->setText(QStringLiteral("Category description for attendances"));
            FCategoryDescriptionSummaryLabel->setText(QStringLiteral("Category description for summary"));
            FCategoryDescriptionItemBox->setCurrentIndex(int(S->CategoryDescriptionItem()));
            FCategoryDescriptionSummaryBox->setCurrentIndex(int(S->CategoryDescriptionSummary()));
            FLineBetweenCategoriesBox->setText(QStringLiteral("Add blank line between categories"));
        }
        // The boxes keep a caption of their own, so it is brought into line with the label text
        // just chosen.
        FCategoryDescriptionItemBox->SetLabelCaption(FCategoryDescriptionItemLabel->text());
        FCategoryDescriptionSummaryBox->SetLabelCaption(FCategoryDescriptionSummaryLabel->text());
    }
    // Entry 10 is the section that carries the procedural-steps settings. They belong to the bill,
    // so they are read from B and not from S.
    if (Code == 10) {
        FProcCounselBeforeAttendancesBox->setVisible(true);
        FProcCounselBeforeAttendancesBox->setChecked(B->ProcCounselbeforeAttendances());
        FProcPanel->setVisible(true);
        // The IP controls also serve COP and Crim. This test and the CLS one below are
        // independent, so one pair, both or neither may be shown; a hidden pair is not loaded.
        const bool IPShown = IP() || COP() || Crim();
        FProcStepCategoryPositionIPBox->setVisible(IPShown);
        FProcStepCategoryParenthesisIPBox->setVisible(IPShown);
        if (IPShown) {
            SetRadio(FProcStepCategoryPositionIPBox, int(B->ProcStepCategoryPositionIP()));
            FProcStepCategoryParenthesisIPBox->setChecked(B->ProcStepCategoryParenthesisIP());
        }
        FProcStepCategoryPositionCLSBox->setVisible(CLS());
        FProcStepCategoryParenthesisCLSBox->setVisible(CLS());
        if (CLS()) {
            SetRadio(FProcStepCategoryPositionCLSBox, int(B->ProcStepCategoryPositionCLS()));
            FProcStepCategoryParenthesisCLSBox->setChecked(B->ProcStepCategoryParenthesisCLS());
        }
    } else {
        FProcPanel->setVisible(false);
    }
    FPartyPanel->setVisible(IsPartySection(Code));
    // Comes last because the rules read the choices from the controls, which must already show the
    // chosen section.
    SectionRules();
}

// Brings the section's choices into a combination that its layout can show. The numbered steps run
// in order and later ones rely on earlier ones: step 4 may move the Claim In Columns choice that
// steps 5 and 7 then test. Choices are reopened as well as closed, because the same buttons served
// the section shown before. Where a choice has to be closed, the group is first moved off it.
void TBillSectionsForm::SectionRules()
{
    TExportingBillSectionProperties* S = ChosenSection();
    if (FEnabling || !S)
        return;
    // A forced LA/IP choice runs that group's handler, which calls this method again. The flag
    // makes the inner call return, so the steps are not started afresh halfway through.
    FEnabling = true;
    const auto Done = qScopeGuard([this] { FEnabling = false; });
    const int Code = ChosenCode();
    const bool Party = IsPartySection(Code);
    // Both are needed: the bill-wide Work Done box and the section's own flag.
    const bool WorkDoneCase = FWorkDoneBox->isChecked() && S->WorkDoneSection();
    // True for anything but amounts, so also when nothing is chosen. SecondClaim further down asks
    // for exactly bacSummary; the two differ in that case.
    const bool Summary = FClaimTypeBox->ItemIndex() != bacAmounts;
    // A forced change of these three is stored in the section alone.
    auto ForceItem = [](TkrRadioGroup* Group, int Value, auto Store) {
        // The section is written to just when the choice really moves; a section whose choices
        // already fit is left untouched.
        if (Group->ItemIndex() == Value)
            return;
        Group->SetItemIndex(Value);
        Store(Value);
    };
    // Stores directly and not through the handler, so it takes effect during FillSectionsPage too.
    // Showing a section stored with bitWorkDone outside the Work Done case, for instance, moves it
    // to bitTotal and stores that.
    auto ForceClaim = [&](int V) { ForceItem(FClaimInColumnsBox, V, [S](int X) { S->SetClaimInColumns(TBillItemType(X)); }); };
    auto ForceNumbering = [&](int V) { ForceItem(FNumberingBox, V, [S](int X) { S->SetNumbering(TBillItemType(X)); }); };
    auto ForceSchedule = [&](int V) {
        ForceItem(FShowInScheduleBox, V, [S](int X) { S->SetShowInSchedule(TBillShowInSchedule(X)); });
    };
    // A forced LA/IP choice goes through the control's change handling.
    auto ForceCLSIP = [this](int V) { SetRadio(FCLSIPSectionBox, V); };

    // 1
    if (QRadioButton* First = FCLSIPSectionBox->Button(0))
        First->setText(Party ? QStringLiteral("Repeat Categories") : QStringLiteral("Repeat Summaries"));
    // 2
    if (S->RestrictedDisplay()) {
        // The list type is spelled out because the controls are of different classes and a plain
        // braced list would have no common type. The later steps still run for a restricted
        // section and may still move its choices.
        for (QWidget* W : std::initializer_list<QWidget*>{FShowInScheduleBox, FScheduleThresholdBox, FShortItemsBox,
                                                          FClaimTypeBox, FSummarySpacingBox, FLineBeforeSummaryBox,
                                                          FCategoryDescriptionSummaryBox, FCategoryDescriptionItemBox})
            W->setEnabled(false);
    } else {
        for (QWidget* W : std::initializer_list<QWidget*>{FShowInScheduleBox, FShortItemsBox, FClaimTypeBox,
                                                          FCategoryDescriptionItemBox})
            W->setEnabled(true);
        FScheduleThresholdBox->setEnabled(FShowInScheduleBox->ItemIndex() == bssThreshold);
        // These controls shape the summary, so they are open just when the attendances are carried
        // forward to one.
        for (QWidget* W : std::initializer_list<QWidget*>{FSummarySpacingBox, FLineBeforeSummaryBox,
                                                          FCategoryDescriptionSummaryBox})
            W->setEnabled(Summary);
        FClaimInColumnsBox->setEnabled(!WorkDoneCase);
    }
    // 3
    for (int I = 0; I < 3; ++I)
        EnableChoice(FCLSIPSectionBox, I, true);
    // 4
    if (WorkDoneCase) {
        // In the Work Done case all four choices are closed, but the current one is not moved;
        // step 5 still goes by it.
        for (int I = 0; I < 4; ++I)
            EnableChoice(FClaimInColumnsBox, I, false);
        EnableChoice(FNumberingBox, bitWorkDone, true);
        EnableChoice(FCLSIPSectionBox, cisSingleTotal, false);
        // ForceCLSIP goes through the group's handler, which stores the choice in the section and
        // its defaults, except while FUpdating is set, as it is during FillSectionsPage.
        if (FCLSIPSectionBox->ItemIndex() == cisSingleTotal)
            ForceCLSIP(cisDoubleTotal);
    } else {
        EnableChoice(FCLSIPSectionBox, cisSingleTotal, true);
        // Carried forward to a summary, the attendances have no amounts of their own, so a claim
        // by item becomes one by summary. Numbering by item may stay at this point; just Work Done
        // numbering is moved, to the total.
        if (Summary) {
            if (FClaimInColumnsBox->ItemIndex() == bitItem)
                ForceClaim(bitSummary);
            else if (FClaimInColumnsBox->ItemIndex() == bitWorkDone)
                ForceClaim(bitTotal);
            if (FNumberingBox->ItemIndex() == bitWorkDone)
                ForceNumbering(bitTotal);
            EnableChoice(FClaimInColumnsBox, bitItem, false);
            EnableChoice(FClaimInColumnsBox, bitWorkDone, false);
            EnableChoice(FClaimInColumnsBox, bitSummary, true);
            EnableChoice(FClaimInColumnsBox, bitTotal, true);
            EnableChoice(FNumberingBox, bitSummary, true);
            EnableChoice(FNumberingBox, bitWorkDone, false);
        } else {
            // The mirror case: with amounts next to each attendance, a claim by summary becomes
            // one by item. Switching a section from carried forward to amounts while Claim In
            // Columns stands at Summaries moves it to Items here; step 5 then sets Numbering to
            // Items and the schedule to Never.
            if (FClaimInColumnsBox->ItemIndex() == bitSummary)
                ForceClaim(bitItem);
            else if (FClaimInColumnsBox->ItemIndex() == bitWorkDone)
                ForceClaim(bitTotal);
            EnableChoice(FClaimInColumnsBox, bitItem, true);
            EnableChoice(FClaimInColumnsBox, bitTotal, true);
            EnableChoice(FClaimInColumnsBox, bitSummary, false);
            EnableChoice(FClaimInColumnsBox, bitWorkDone, false);
            if (FNumberingBox->ItemIndex() == bitSummary)
                ForceNumbering(bitItem);
            else if (FNumberingBox->ItemIndex() == bitWorkDone)
                ForceNumbering(bitTotal);
            EnableChoice(FNumberingBox, bitSummary, false);
            EnableChoice(FNumberingBox, bitWorkDone, false);
        }
    }
    // 5
    const bool SecondClaim = FClaimTypeBox->ItemIndex() == bacSummary;
    // Tests the claim choice as step 4 left it, and fits the numbering and the schedule to it.
    switch (FClaimInColumnsBox->ItemIndex()) {
    case bitItem:
        // Items claimed one by one are numbered one by one and are not moved to a schedule, so
        // both groups are set first and their other choices closed after.
        ForceNumbering(bitItem);
        EnableChoice(FNumberingBox, bitSummary, false);
        EnableChoice(FNumberingBox, bitTotal, false);
        ForceSchedule(bssNever);
        EnableChoice(FShowInScheduleBox, bssAlways, false);
        EnableChoice(FShowInScheduleBox, bssThreshold, false);
        break;
    case bitSummary:
        // Numbering by total would be coarser than the claim by summary, so it moves down to
        // summaries.
        if (FNumberingBox->ItemIndex() == bitTotal)
            ForceNumbering(bitSummary);
        EnableChoice(FNumberingBox, bitTotal, false);
        EnableChoice(FNumberingBox, bitSummary, SecondClaim);
        // Reopened explicitly, because the item case above may have closed both on an earlier run.
        EnableChoice(FShowInScheduleBox, bssAlways, true);
        EnableChoice(FShowInScheduleBox, bssThreshold, true);
        break;
    case bitTotal:
    case bitWorkDone:
        EnableChoice(FNumberingBox, bitTotal, true);
        // Numbering by summary needs a summary, so it is offered just when the attendances are
        // carried forward.
        EnableChoice(FNumberingBox, bitSummary, SecondClaim);
        EnableChoice(FShowInScheduleBox, bssAlways, true);
        EnableChoice(FShowInScheduleBox, bssThreshold, true);
        break;
    // With nothing chosen the numbering choices are opened and no choice is moved; the schedule
    // group is left as it is.
    default:
        EnableChoice(FNumberingBox, bitSummary, true);
        EnableChoice(FNumberingBox, bitTotal, true);
        break;
    }
    // 6
    if (!SecondClaim && !Party) {
        // Outside party sections, repeating needs a carried-forward summary. Party sections are
        // exempt: there step 1 words the choice as repeating categories.
        if (FCLSIPSectionBox->ItemIndex() == cisRepeat)
            ForceCLSIP(cisSingleTotal);
        EnableChoice(FCLSIPSectionBox, cisRepeat, false);
    }
    // 7
    const int Claim = FClaimInColumnsBox->ItemIndex();
    // A claim by item or by summary allows just the repeat choice. With attendances carried
    // forward, Claim In Columns at Summaries and LA/IP at cisDoubleTotal, step 6 leaves the repeat
    // button open, so the group moves to cisRepeat and the other two are closed.
    if (Claim == bitItem || Claim == bitSummary) {
        // The button's state carries the result of step 6: where that step closed the repeat
        // choice, the group is not moved onto it.
        if (QRadioButton* First = FCLSIPSectionBox->Button(cisRepeat); First && First->isEnabled())
            ForceCLSIP(cisRepeat);
        EnableChoice(FCLSIPSectionBox, cisSingleTotal, false);
        EnableChoice(FCLSIPSectionBox, cisDoubleTotal, false);
    }
}
