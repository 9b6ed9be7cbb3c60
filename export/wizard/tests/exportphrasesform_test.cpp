/*
 * Drives the phrase editing window through its real widgets and checks what each action does to
 * the phrase text behind it. A fixture installs its own current case file, command hub and export
 * options, so the window and the assertions work on the same phrase objects. A typical test sets a
 * phrase, opens the window, chooses a section and then a phrase, works a control and compares the
 * stored pattern, the token's format or the text shown. Section comes before phrase because the
 * phrase list is searched only after the section is picked. Some tests also flip application-wide
 * options and set them back at the end.
 */
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/dataanswer.h"
#include "core/framework/kroptions.h"
#include "core/framework/tokens.h"
#include "core/framework/tokenservices.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportoptions.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/exportoptionsclasses.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/propertyphrases.h"
#include "export/wizard/exportphrasesform.h"
#include "export/wizard/phrasedisplay.h"
#include "hub/commandhub.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/tests/rtfreader.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <gtest/gtest.h>

namespace {

using kr::test::Q;

// Records the previews the window asks for.
class TPreviewRecordingHub final : public TCommandHub
{
public:
    // Holds the three arguments of one request in the order of the method's parameters, which lets
    // PreviewSection append them as a plain braced list.
    struct TPreview
    {
        TExportDocuments Doc;
        QString Template;
        TkrDataType DT;
    };
    QList<TPreview> Previews;
    // Nothing is rendered: the request is just queued, so the first click is entry 0 and the
    // second is entry 1.
    void PreviewSection(TExportDocuments Doc, const QString& TemplateName, TkrDataType DT) override
    {
        Previews.append({Doc, TemplateName, DT});
    }
};

// A template whose covered documents are given as a bit set, for example the front sheet bit
// combined with the bill bit. That set decides which sections the window offers.
class TDocsTemplate final : public TExportingTemplate
{
public:
    explicit TDocsTemplate(TExportDocumentsSet Docs, const QString& Location = QString())
        : TExportingTemplate(Q("Phrases Template"), Q("Group"), Location, true, true, false, false, false, Q(""))
    {
        // The base constructor takes no document set, so the protected field is filled in
        // afterwards.
        FDocTypes = Docs;
    }
};

class ExportPhrasesForm : public ::testing::Test
{
protected:
    // InstallCurrent and InstallExportOptions hand back the object they replace. Both are kept so
    // that TearDown can put them back, in the reverse order of installation. The options are
    // cleared first, so each test starts from the same phrases whatever ran before it.
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        Hub.Install();
        Phrases.Clear();
        PreviousOptions = kr::InstallExportOptions(&Phrases);
    }
    void TearDown() override
    {
        // The installed pointers refer to members of this fixture, so they must be withdrawn here,
        // before those members are destroyed.
        kr::InstallExportOptions(PreviousOptions);
        Hub.Uninstall();
        InstallCurrent(Previous);
    }

    // With a null template the window edits the installed options, that is, Phrases. A template
    // passed in is held by pointer, so callers declare it before the form and it outlives the
    // window. It is set before the window is shown.
    std::unique_ptr<TExportPhrasesForm> Open(TExportingTemplate* Template = nullptr)
    {
        auto Form = std::make_unique<TExportPhrasesForm>();
        Form->SetTemplate(Template);
        Form->show();
        return Form;
    }
    // Returns the texts in row order, so a test may compare the whole list as well as look for
    // single entries.
    static QStringList Sections(TExportPhrasesForm& F)
    {
        QStringList Texts;
        for (int I = 0; I < F.SectionBox()->count(); ++I)
            Texts << F.SectionBox()->item(I)->text();
        return Texts;
    }
    // A failed ASSERT in a helper leaves just the helper. The test carries on with the old
    // section, so the first reported failure is the one to read.
    static void ChooseSection(TExportPhrasesForm& F, const char* Text)
    {
        const auto Items = F.SectionBox()->findItems(Q(Text), Qt::MatchExactly);
        ASSERT_FALSE(Items.isEmpty()) << Text;
        F.SectionBox()->setCurrentItem(Items.first());
    }
    // Finds a row by phrase ID, not by caption. Each row keeps its phrase as a void pointer in the
    // user role, so the cast back must name the same type that was stored. As in ChooseSection, a
    // failure here does not end the calling test.
    static void ChoosePhrase(TExportPhrasesForm& F, int ID)
    {
        auto* List = F.findChild<QListWidget*>(Q("EPBox"));
        for (int I = 0; I < List->count(); ++I)
            if (static_cast<TExportPhrase*>(List->item(I)->data(Qt::UserRole).value<void*>())->ID() == ID) {
                List->setCurrentRow(I);
                return;
            }
        FAIL() << "no phrase " << ID;
    }
    // A missing widget is reported by name and null is still returned, because the ASSERT macros
    // cannot be used in a function that returns a value.
    template <class T>
    static T* Child(TExportPhrasesForm& F, const char* Name)
    {
        T* W = F.findChild<T*>(Q(Name));
        EXPECT_NE(W, nullptr) << Name;
        return W;
    }
    // Picks an item of a drop-down as the user does.
    static void Pick(QComboBox* Box, int Index)
    {
        // Indexes often come from findText, which gives -1 when the text is absent. Without this
        // check, -1 would clear the box instead of failing.
        ASSERT_GE(Index, 0);
        Box->setCurrentIndex(Index);
        // Qt sends activated when a user chooses an item, not when code calls setCurrentIndex, so
        // it has to be raised by hand for handlers tied to a user's choice.
        emit Box->activated(Index);
    }
    // Page 0 is the Simple page and page 1 the Advanced one, where single tokens are edited.
    static void Advanced(TExportPhrasesForm& F)
    {
        auto* Pages = Child<QTabWidget>(F, "SimpleAdvancedPageControl");
        Pages->setCurrentIndex(1);
    }

    // Members are built in this order and destroyed in reverse, so App exists before the prompts,
    // case file, hub and options and goes after them.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TPreviewRecordingHub Hub;
    TExportOptions Phrases;
    TExportOptions* PreviousOptions = nullptr;
};

// Each block closes its window before the next opens, so every section list is built afresh from
// the template and edition in force at that moment.
TEST_F(ExportPhrasesForm, ListsSectionsByTemplateAndEdition)
{
    {
        auto F = Open();
        const QStringList All = Sections(*F);
        EXPECT_EQ(All.size(), 34) << "without a template every section shows when all work is shown";
        // isVisibleTo asks whether the box would show along with the form, so the answer does not
        // depend on the form being on screen. With no template there is nothing to override.
        EXPECT_FALSE(F->findChild<QCheckBox*>(Q("UseLocalBox"))->isVisibleTo(F.get()));
    }
    {
        TDocsTemplate Front(ExportDocumentBit(edFrontSheet));
        auto F = Open(&Front);
        const QStringList S = Sections(*F);
        EXPECT_TRUE(S.contains(Q("Bill - Front & Back Sheet")));
        EXPECT_FALSE(S.contains(Q("Properties")));
        EXPECT_FALSE(S.contains(Q("Bill - General")));
    }
    {
        // Adding the bill bit to the front sheet bit brings in the bill sections and also
        // Properties, which the front sheet alone did not get.
        TDocsTemplate Both(ExportDocumentBit(edFrontSheet) | ExportDocumentBit(edBill));
        auto F = Open(&Both);
        const QStringList S = Sections(*F);
        EXPECT_TRUE(S.contains(Q("Bill - General")));
        EXPECT_TRUE(S.contains(Q("Bill - Phases")));
        EXPECT_TRUE(S.contains(Q("Properties")));
    }
    // The edition belongs to the application object, not to the window, so it is switched before
    // opening and switched back at the end.
    App.SetBudgetEdition(true);
    {
        auto F = Open();
        EXPECT_EQ(Sections(*F), (QStringList{Q("Costs Budget"), Q("Costs Budget Documentation/Report"),
                                             Q("Breakdowns - N260"), Q("Properties")}));
    }
    App.SetBudgetEdition(false);
}

TEST_F(ExportPhrasesForm, LookingStoresNothingAndEditsGoToTheirPhrase)
{
    TExportPhrase* General = Phrases.BillEP()->PhraseByID(2403);
    ASSERT_NE(General, nullptr);
    // This is the one case here where choosing a phrase writes to it. An empty pattern would print
    // nothing of "Work done", so it becomes a pattern holding just the primary text token.
    General->SetPhrase(QString());
    General->SetSimpleText(Q("Work done"));
    auto F = Open();
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2403);
    EXPECT_EQ(General->InternalPhrase(), Q("|$SIMPLETEXT$|")) << "an empty phrase with a primary text";

    // A phrase only looked at keeps its bytes, odd spacing and case included.
    TExportPhrase* Other = Phrases.BillEP()->PhraseByID(2280);
    Other->SetPhrase(Q("{\\b\\fs20|$SIMPLETEXT$|}~~ x"));
    ChoosePhrase(*F, 2280);
    ChoosePhrase(*F, 2403);
    EXPECT_EQ(Other->InternalPhrase(), Q("{\\b\\fs20|$SIMPLETEXT$|}~~ x"));

    // An edit goes to the phrase shown, not to the one chosen next.
    Advanced(*F);
    auto* Pre = Child<QLineEdit>(*F, "PreTextBox");
    ASSERT_TRUE(Pre->isEnabled());
    // Real key presses are sent because setText would bypass the filtering of typed characters.
    // The brace and the bar are dropped, so "Cost {$5|" arrives as "Cost $5".
    Pre->setFocus();
    QTest::keyClicks(Pre, Q("Cost {$5|"));
    EXPECT_EQ(Pre->text(), Q("Cost $5")) << "braces and bars cannot be typed";
    // A dollar sign delimits tokens in a pattern, so a typed one is stored with a tilde before it.
    // "Cost $5" becomes "Cost ~$5", placed ahead of the token inside the same bars.
    EXPECT_EQ(General->InternalPhrase(), Q("|Cost ~$5$SIMPLETEXT$|"));
    ChoosePhrase(*F, 2280);
    EXPECT_EQ(General->InternalPhrase(), Q("|Cost ~$5$SIMPLETEXT$|"));
    EXPECT_EQ(Other->InternalPhrase(), Q("{\\b\\fs20|$SIMPLETEXT$|}~~ x"));
}

// The primary text may hold RTF, so braces cannot simply be banned. A brace without a partner is
// escaped, since it would leave a group open in the document, while a balanced group such as the
// bold one is kept. A lone trailing backslash is doubled.
TEST_F(ExportPhrasesForm, TypedBracesCannotBreakTheDocument)
{
    auto F = Open();
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2403);
    auto* Memo = Child<QPlainTextEdit>(*F, "SimpleTextBox");
    Memo->setPlainText(Q("Costs {draft"));
    EXPECT_EQ(Phrases.BillEP()->PhraseByID(2403)->InternalSimpleText(), Q("Costs \\{draft"));
    Memo->setPlainText(Q("{\\b bold} and \\"));
    EXPECT_EQ(Phrases.BillEP()->PhraseByID(2403)->InternalSimpleText(), Q("{\\b bold} and \\\\"));
}

TEST_F(ExportPhrasesForm, OverrideRestoreAndCopy)
{
    TDocsTemplate Template(ExportDocumentBit(edBill));
    // A template carries its own set of export options. The phrase changed here is the template's
    // copy, not the one in the fixture's Phrases.
    TExportPhrase* Phrase = Template.ExportOptions()->BillEP()->PhraseByID(2403);
    Phrase->SetPhrase(Q("|$SIMPLETEXT$| changed"));
    auto F = Open(&Template);
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2403);
    auto* Override = Child<QCheckBox>(*F, "UseLocalBox");
    auto* Memo = Child<QPlainTextEdit>(*F, "SimpleTextBox");
    EXPECT_FALSE(Memo->isEnabled()) << "a template phrase that does not override is read-only";
    Override->click();
    EXPECT_TRUE(Phrase->UseLocal());
    EXPECT_TRUE(Memo->isEnabled()) << "editable at once";
    Override->click();
    EXPECT_FALSE(Memo->isEnabled());
    EXPECT_EQ(Phrase->InternalPhrase(), Q("|$SIMPLETEXT$| changed")) << "unticking leaves the texts";

    // The box was left unticked above. It is ticked again so that the restore runs on an
    // overriding phrase and the last check can show that the flag survives.
    Override->click();
    F->btRestoreDefaultClick();
    // A fresh set filled with default values serves as the reference, so the test does not break
    // when the wording of a default changes.
    TBillExportOptions Defaults;
    Defaults.DefaultValues();
    EXPECT_EQ(Phrase->InternalPhrase(), Defaults.PhraseByID(2403)->InternalPhrase());
    EXPECT_TRUE(Phrase->UseLocal()) << "the flag is kept";

    // Clearing the selection leaves the list's current row in place. Copying must therefore go by
    // the selection, and -1 means that no phrase was copied.
    F->findChild<QListWidget*>(Q("EPBox"))->clearSelection();
    F->CopyPhraseMenuItemClick();
    EXPECT_EQ(F->CopiedPhraseID(), -1);
}

// Property phrases carry an explanation besides their pattern. Restoring has to reset that text
// too, so it is overwritten first and then compared with a fresh default set.
TEST_F(ExportPhrasesForm, RestoreDefaultOfAPropertyPhraseRestoresItsExplanation)
{
    TPropertyPhrase* Estimated = Phrases.PropertyPhrases()->Estimated();
    TPropertyPhrases Defaults;
    Defaults.DefaultValues();
    Estimated->SetExplanation(Q("mine"));
    auto F = Open();
    ChooseSection(*F, "Properties");
    ChoosePhrase(*F, Estimated->ID());
    F->btRestoreDefaultClick();
    EXPECT_EQ(Estimated->InternalExplanation(), Defaults.Estimated()->InternalExplanation());
}

TEST_F(ExportPhrasesForm, MixedStylesAskBeforeSettingOne)
{
    TExportPhrase* Phrase = Phrases.BillEP()->PhraseByID(2403);
    // The first token is bold and the others are not, which is what makes the button for one
    // common style appear.
    Phrase->SetPhrase(Q("{\\b |$SIMPLETEXT$|}|$DATA.Date[dd/mm/yyyy]$||$DATA.Amount$||$DATA.Vat$|"));
    auto F = Open();
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2403);
    auto* SetStyle = Child<QPushButton>(*F, "butSetAllStyle");
    EXPECT_TRUE(SetStyle->isVisibleTo(F.get()));
    const QString Before = Phrase->InternalPhrase();
    // The answer is queued before the click, because the question is asked and answered inside the
    // click handler. No must leave the pattern exactly as it was.
    Prompts.Script({TPromptAnswer::No});
    F->butSetAllStyleClick();
    EXPECT_EQ(Phrase->InternalPhrase(), Before);
    auto* Tabs = Child<QTabWidget>(*F, "pcDataFormat");
    // Tabs are made per format type, not per token: Amount and Vat share the currency tab, and the
    // primary text token has no format and adds none.
    ASSERT_EQ(Tabs->count(), 2) << "one tab for the date, one for both amounts";
    EXPECT_EQ(Tabs->tabText(0), Q("Date"));
    EXPECT_EQ(Tabs->tabText(1), Q("Currency"));
}

// With no template set, the section itself supplies the document, the template name and the data
// type. Both sections are previewed from one window, so the second request also shows that nothing
// is left over from the first.
TEST_F(ExportPhrasesForm, PreviewNamesTheSectionAndTemplate)
{
    auto F = Open();
    ChooseSection(*F, "Breakdowns - N260");
    F->PreviewBtnClick();
    ASSERT_EQ(Hub.Previews.size(), 1);
    EXPECT_EQ(Hub.Previews[0].Doc, edBreakdown);
    EXPECT_EQ(Hub.Previews[0].Template, Q("N260 - Statement of Costs for Summary Assessment"));
    EXPECT_EQ(Hub.Previews[0].DT, dtBills);
    ChooseSection(*F, "Bill - Rates");
    F->PreviewBtnClick();
    ASSERT_EQ(Hub.Previews.size(), 2);
    EXPECT_EQ(Hub.Previews[1].Doc, edBill);
    EXPECT_EQ(Hub.Previews[1].DT, dtRates);
}

TEST_F(ExportPhrasesForm, FormatPagesReadAndRewritePatterns)
{
    TExportPhrase* Phrase = Phrases.BillEP()->PhraseByID(2403);
    Phrase->SetPhrase(Q("|$DATA.Amount[£sssTx.oo]$|"));
    auto F = Open();
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2403);
    Advanced(*F);
    TExportToken* T = F->PhraseBox()->Token(0);
    ASSERT_NE(T, nullptr);
    // The token holds a tidied pattern with the thousands mark moved ahead of the padding:
    // "£sssTx.oo" becomes "£Tsssx.oo". The three s characters give a padding of 3, a single x
    // means pounds show if not zero, and oo shows zero pence. The phrase itself keeps its old
    // spelling until something is edited.
    EXPECT_EQ(T->Format(), Q("£Tsssx.oo"));
    EXPECT_EQ(Child<QComboBox>(*F, "SymbolBox")->currentText(), Q("£"));
    EXPECT_EQ(Child<QSpinBox>(*F, "CurrencyPadBox")->value(), 3);
    EXPECT_TRUE(Child<QCheckBox>(*F, "ThousandSeparatorBox")->isChecked());
    EXPECT_EQ(Child<QComboBox>(*F, "PoundBox")->currentText(), Q("If not zero"));
    EXPECT_EQ(Child<QComboBox>(*F, "PenceBox")->currentText(), Q("Show zero"));
    EXPECT_EQ(Phrase->InternalPhrase(), Q("|$DATA.Amount[£sssTx.oo]$|")) << "reading is no edit";

    // An example change leaves the phrase.
    Child<QLineEdit>(*F, "CurExampleValueBox")->setText(Q("99.5"));
    EXPECT_EQ(Phrase->InternalPhrase(), Q("|$DATA.Amount[£sssTx.oo]$|"));

    auto* Minutes = Child<QSpinBox>(*F, "TimeExampleValueBox");
    // The drop-downs show the example value in each format. 126 minutes is 2 hours 6 minutes, so
    // the first two hour entries read "2" and "02". With 30 minutes the hours are zero, and the
    // third and fourth entries read as bare unit text.
    Minutes->setValue(126);
    auto* Hours = Child<QComboBox>(*F, "HourBox");
    EXPECT_EQ(Hours->itemText(0), Q("2"));
    EXPECT_EQ(Hours->itemText(1), Q("02"));
    Minutes->setValue(30);
    EXPECT_EQ(Hours->itemText(2), Q("h"));
    EXPECT_EQ(Hours->itemText(3), Q(" hours"));

    Child<QDateEdit>(*F, "DateExampleValueBox")->setDate(QDate(2024, 5, 3));
    auto* Day = Child<QComboBox>(*F, "DayBox");
    EXPECT_EQ((QStringList{Day->itemText(0), Day->itemText(1), Day->itemText(2), Day->itemText(3)}),
              (QStringList{Q("3"), Q("03"), Q("3rd"), Q("none")}));
}

TEST_F(ExportPhrasesForm, DisplayTextsAndTokenEditing)
{
    TExportPhrase* Phrase = Phrases.BillEP()->PhraseByID(2403);
    Phrase->SetPhrase(Q("|Total $DATA.Amount[xx.oo]$||Item $NEXTNO$||$DATA.Description$|"));
    // Token editing depends on this application-wide option, so it is set before the window opens.
    App.Options().SetAdvancedPhraseEditor(true);
    auto F = Open();
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2403);
    TExportPhraseDisplay* D = F->PhraseBox();
    ASSERT_EQ(D->TokenCount(), 3);
    // Shown text is the text before the token, a sample value and a closing space. In field view
    // the name in angle brackets takes the place of the sample, and the surrounding text stays.
    EXPECT_EQ(D->Token(1)->DisplayText(), Q("Item 12 "));
    EXPECT_EQ(D->Token(2)->DisplayText(), Q("Work of Previous solicitors"));
    F->findChild<QRadioButton*>(Q("ViewFields"))->click();
    EXPECT_EQ(D->Token(0)->DisplayText(), Q("Total <AMOUNT>"));
    EXPECT_EQ(D->Token(1)->DisplayText(), Q("Item <NEXTNO> "));
    F->findChild<QRadioButton*>(Q("ViewExamples"))->click();

    Advanced(*F);
    // The token index decides which token the Advanced page edits. Entry 3 of the kind list is
    // DATA and entry 10 is IF, as the moved token shows below.
    D->SetTokenIndex(0);
    auto* Kind = Child<QComboBox>(*F, "ObjBox");
    ASSERT_TRUE(Kind->isEnabled());
    EXPECT_EQ(Kind->currentIndex(), 3);
    Kind->setCurrentIndex(10);
    EXPECT_TRUE(D->Token(0)->Field().isEmpty()) << "a kind change clears the field";
    auto* Field = Child<QComboBox>(*F, "FieldBox");
    EXPECT_EQ((QStringList{Field->itemText(0), Field->itemText(1), Field->itemText(2)}),
              (QStringList{Q("IsCLS"), Q("IsCLSandIP"), Q("IsIP")}));
    // Token 0 has nothing to its left, so it can move right only. After the move it is token 1,
    // and its leading text "Total " and its format travel with it.
    EXPECT_FALSE(Child<QPushButton>(*F, "LButton")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(*F, "RButton")->isEnabled());
    Child<QPushButton>(*F, "RButton")->click();
    EXPECT_EQ(D->Token(1)->Obj(), Q("IF"));
    EXPECT_TRUE(Phrase->InternalPhrase().startsWith(Q("|Item $NEXTNO$||Total $IF[xx.oo]$|")))
        << Phrase->InternalPhrase().toStdString();

    // A second window is opened with the option off, because the check concerns how a window
    // presents itself under that setting. This also puts the shared option back.
    App.Options().SetAdvancedPhraseEditor(false);
    auto Plain = Open();
    ChooseSection(*Plain, "Bill - General");
    ChoosePhrase(*Plain, 2403);
    Advanced(*Plain);
    EXPECT_FALSE(Child<QComboBox>(*Plain, "ObjBox")->isEnabled()) << "expert mode off";
    EXPECT_FALSE(Child<QPushButton>(*Plain, "AddButton")->isVisibleTo(Plain.get()));
}

TEST_F(ExportPhrasesForm, FieldFormatTypesAndSampleTexts)
{
    struct Case
    {
        const char* Field;
        TFieldFormatType Type;
    };
    // The type is judged from the field name alone, without regard to case, so no window or phrase
    // is needed for this part.
    for (const Case& C : {Case{"Amount", fftCurrency}, Case{"amount", fftCurrency}, Case{"InvoiceDate", fftDate},
                          Case{"Time", fftTime}, Case{"PartNo", fftSequential}, Case{"VatRate", fftDecimal},
                          Case{"Description", fftNone}})
        EXPECT_EQ(TExportPhrasesForm::FieldFormatType(Q(C.Field)), C.Type) << C.Field;
    auto F = Open();
    EXPECT_TRUE(F->FieldSampleText(Q("Anything")).isEmpty()) << "no section";
    ChooseSection(*F, "Bill - General");
    // Samples need a chosen section. After that, a field without a sample of its own comes back as
    // its name, as "Unlisted" does.
    ChoosePhrase(*F, 2280);
    EXPECT_EQ(F->FieldSampleText(Q("Description")), Q("description"));
    EXPECT_EQ(F->FieldSampleText(Q("Unlisted")), Q("Unlisted"));
}

} // namespace

namespace {

// Answers every data token with its field name, so an evaluated phrase shows
// what the user typed and where the tokens went.
class TNamedPhraseFields final : public TTokenTemplate, public TTokenDataObject, public TTokenPhraseOptions
{
public:
    // One object plays all three roles that EvaluatePhrase asks for, which is why the test passes
    // it twice and Options returns the object itself.
    TExportingTemplate* ExportingTemplate() override { return nullptr; }
    TDataAnswer TranslateDataObj(const QString& Field, const QString&) override { return TDataAnswer::Plain(Field); }
    const TTokenPhraseOptions* Options() const override { return this; }
    TDataAnswer TranslateDataObj(TExportingTemplate*, const QString&, const QString&, const QString&,
                                 const QString& Field, const QString&) override
    {
        return TDataAnswer::Plain(Field);
    }
    bool EvaluateExportCondition(TExportingTemplate*, const QString&) override { return false; }
    const TTokenPhrase* PhraseByID(int) const override { return nullptr; }
    const TTokenPhrase* PhraseByName(const QString&) const override { return nullptr; }
};

TEST_F(ExportPhrasesForm, TypedBracesPrintAsTyped)
{
    TExportPhrase* Phrase = Phrases.BillEP()->PhraseByID(2403);
    Phrase->SetPhrase(Q("|$SIMPLETEXT$|"));
    auto F = Open();
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2403);
    auto* Memo = Child<QPlainTextEdit>(*F, "SimpleTextBox");
    // Selecting everything first makes the typing replace the default text instead of adding to
    // it.
    Memo->selectAll();
    Memo->setFocus();
    QTest::keyClicks(Memo, Q("Costs {draft"));
    EXPECT_EQ(Phrase->InternalSimpleText(), Q("Costs \\{draft"));
    TNamedPhraseFields Fields;
    const QString Rtf = EvaluatePhrase(&Fields, Phrase, &Fields);
    // The evaluated phrase is a fragment, so it is wrapped in an RTF group to make a document the
    // reader accepts. The escaped brace must come out as one visible brace; left bare, it would
    // unbalance that outer group.
    EXPECT_EQ(kr::test::RTFVisibleText(Q("{\\rtf1 ") + Rtf + Q("}")), Q("Costs {draft"));
}

// On the Simple page a format choice applies to every token of its type; on
// the Advanced page to the token being edited only.
TEST_F(ExportPhrasesForm, SimplePageFormatsEveryTokenOfTheTypeAdvancedOnlyOne)
{
    TExportPhrase* Phrase = Phrases.BillEP()->PhraseByID(2403);
    for (const bool OnAdvanced : {false, true}) {
        // The pattern is set again on each pass, since the pass before has rewritten it.
        Phrase->SetPhrase(Q("|$DATA.Amount[xx.oo]$||$DATA.Vat[xx.oo]$||$DATA.Date[dd/mm/yyyy]$|"));
        auto F = Open();
        ChooseSection(*F, "Bill - General");
        ChoosePhrase(*F, 2403);
        if (OnAdvanced)
            Advanced(*F);
        else
            Child<QTabWidget>(*F, "pcDataFormat")->setCurrentIndex(0);
        auto* Pounds = Child<QComboBox>(*F, "PoundBox");
        ASSERT_EQ(Pounds->currentText(), Q("Always"));
        // Going from "Always" to "If not zero" drops one x, so "xx.oo" becomes "x.oo". Vat follows
        // on the Simple page and keeps "xx.oo" on the Advanced one.
        Pick(Pounds, Pounds->findText(Q("If not zero")));
        TExportPhraseDisplay* D = F->PhraseBox();
        EXPECT_EQ(D->Token(0)->Format(), Q("x.oo")) << OnAdvanced;
        EXPECT_EQ(D->Token(1)->Format(), OnAdvanced ? Q("xx.oo") : Q("x.oo"));
        EXPECT_EQ(D->Token(2)->Format(), Q("dd/mm/yyyy")) << "another type is left alone";
        // An edit writes the whole phrase out again, so every field name comes back in capitals,
        // including those of tokens whose format did not change.
        EXPECT_EQ(Phrase->InternalPhrase(), OnAdvanced
                                                ? Q("|$DATA.AMOUNT[x.oo]$||$DATA.VAT[xx.oo]$||$DATA.DATE[dd/mm/yyyy]$|")
                                                : Q("|$DATA.AMOUNT[x.oo]$||$DATA.VAT[x.oo]$||$DATA.DATE[dd/mm/yyyy]$|"));
    }
}

// Each pattern read into its page: the controls it sets, and the pattern the
// token is left with.
TEST_F(ExportPhrasesForm, FormatPagesReadTheirPatterns)
{
    struct Case
    {
        const char* Token;
        // Pairs of widget name and expected value. Boxes that are not listed are not checked for
        // that pattern.
        std::vector<std::pair<const char*, const char*>> Boxes;
        const char* Format;
        const char* PreText;
    };
    // A missing pattern gets a default, so a bare Amount ends up with "xx.oo". A pattern that
    // cannot be read, such as "q" for a part number, is moved to the text before the token and
    // leaves the format empty.
    const std::vector<Case> Cases = {
        {"$DATA.VatRate[xx  o]$", {{"UnitBox", "Always"}, {"DecimalSepBox", "double space"}, {"FractionBox", "Don't show zero"}},
         "xx  o", ""},
        {"$DATA.PartNo[sso]$", {{"StyleBox", "1, 2, 3, 4..."}, {"SequentialPadBox", "2"}, {"cbShowSeqZero", "0"}}, "sso", ""},
        {"$DATA.PartNo[Aaz]$", {{"StyleBox", "A, B...Z ,a, b...z"}, {"cbShowSeqZero", "1"}}, "Aaz", ""},
        {"$DATA.PartNo[q]$", {{"StyleBox", ""}}, "", "q"},
        {"$DATA.Date[dd/mm/yyyy]$", {{"DayBox", "1"}, {"MonthBox", "1"}, {"YearBox", "1"}, {"DateSepBox", "/"}},
         "dd/mm/yyyy", ""},
        {"$DATA.Date[ddd mmmm]$", {{"DayBox", "2"}, {"MonthBox", "3"}, {"YearBox", "none"}, {"DateSepBox", "space"}},
         "ddd mmmm", ""},
        {"$DATA.Time[H:MM]$", {{"HourBox", "0"}, {"MinBox", "1"}, {"TimeSepBox", ":"}, {"DecHoursBox", "0"}}, "H:MM", ""},
        {"$DATA.Time[hh.mm]$", {{"HourBox", "1"}, {"TimeSepBox", "."}}, "hh.mm", ""},
        {"$DATA.Time[h_m]$", {{"TimeSepBox", "none"}}, "h_m", ""},
        {"$DATA.Time[h:ff]$", {{"DecHoursBox", "1"}}, "h:ff", ""},
        {"$DATA.Amount$", {{"PoundBox", "Always"}}, "xx.oo", ""},
    };
    TExportPhrase* Phrase = Phrases.BillEP()->PhraseByID(2403);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Token);
        Phrase->SetPhrase(Q("|") + Q(C.Token) + Q("|"));
        auto F = Open();
        ChooseSection(*F, "Bill - General");
        // Chosen on the Advanced page: the pattern is read once.
        Advanced(*F);
        ChoosePhrase(*F, 2403);
        const TExportToken* T = F->PhraseBox()->Token(0);
        ASSERT_NE(T, nullptr);
        // One loop serves three kinds of widget by turning each value into text. For a drop-down,
        // a single digit means a position: "1" for DayBox is its second entry, while "/" or "none"
        // is compared with the text. Spin boxes give their number and check boxes give 1 or 0.
        for (const auto& [Name, Want] : C.Boxes) {
            QWidget* W = F->findChild<QWidget*>(Q(Name));
            ASSERT_NE(W, nullptr) << Name;
            QString Got;
            if (auto* Combo = qobject_cast<QComboBox*>(W)) {
                // Drop-downs built from example values are checked by position.
                const bool ByIndex = QString::fromLatin1(Want).size() == 1 && QChar::fromLatin1(Want[0]).isDigit();
                Got = ByIndex ? QString::number(Combo->currentIndex()) : Combo->currentText();
            } else if (auto* Spin = qobject_cast<QSpinBox*>(W)) {
                Got = QString::number(Spin->value());
            } else if (auto* Box = qobject_cast<QCheckBox*>(W)) {
                Got = Box->isChecked() ? Q("1") : Q("0");
            }
            EXPECT_EQ(Got, Q(Want)) << Name;
        }
        EXPECT_EQ(T->Format(), Q(C.Format));
        EXPECT_EQ(T->PreText(), Q(C.PreText));
        if (QString::fromLatin1(C.Token).contains(Q("PartNo")))
            EXPECT_EQ(Child<QSpinBox>(*F, "SequentialPadBox")->isVisibleTo(F.get()), QString::fromLatin1(C.Format) == Q("sso"))
                << "minimum digits only for the first style";
    }
}

TEST_F(ExportPhrasesForm, DatePageBuildsPatterns)
{
    TExportPhrase* Phrase = Phrases.BillEP()->PhraseByID(2403);
    Phrase->SetPhrase(Q("|$DATA.Date[dd/mm/yyyy]$|"));
    auto F = Open();
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2403);
    Advanced(*F);
    auto* Day = Child<QComboBox>(*F, "DayBox");
    auto* Month = Child<QComboBox>(*F, "MonthBox");
    auto* Year = Child<QComboBox>(*F, "YearBox");
    auto* Sep = Child<QComboBox>(*F, "DateSepBox");
    const auto Set = [](QComboBox* Box, int Index) { Pick(Box, Index); };
    // From "dd/mm/yyyy" the separator becomes a space, the day is dropped, month entry 2 gives mmm
    // and year entry 1 gives yyyy. The result has no leading space, because a part that is left
    // out takes its separator with it.
    Set(Sep, Sep->findText(Q("space")));
    Set(Day, Day->findText(Q("none")));
    Set(Month, 2);
    Set(Year, 1);
    EXPECT_EQ(F->PhraseBox()->Token(0)->Format(), Q("mmm yyyy"));
    // The same rule applies with the middle part missing: day entry 0 gives d, year entry 0 gives
    // yy, and a single slash joins them as "d/yy".
    Set(Sep, Sep->findText(Q("/")));
    Set(Day, 0);
    Set(Month, Month->findText(Q("none")));
    Set(Year, 0);
    EXPECT_EQ(F->PhraseBox()->Token(0)->Format(), Q("d/yy"));
}

TEST_F(ExportPhrasesForm, NestingNotesAndFormatOnlyPhrases)
{
    TExportPhrase* Phrase = Phrases.BillEP()->PhraseByID(2403);
    // The outer bars wrap two inner groups, each pairing a primary text token with a data token.
    // That puts one token ahead of the token it is nested in and another behind it.
    Phrase->SetPhrase(Q("||$SIMPLETEXT$ |$DATA.SolicitorDX$||$DATA.Amount$ |$SIMPLETEXT2$||"));
    App.Options().SetAdvancedPhraseEditor(true);
    auto F = Open();
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2403);
    Advanced(*F);
    TExportPhraseDisplay* D = F->PhraseBox();
    auto* Note = Child<QLabel>(*F, "lbNested");
    QStringList Notes;
    for (int I = 0; I < D->TokenCount(); ++I) {
        D->SetTokenIndex(I);
        // A dash stands for a hidden label, and the token's own kind is appended. In "Nested
        // within next token SIMPLETEXT" the last word therefore names the token being looked at,
        // not the one around it.
        Notes << (Note->isVisibleTo(F.get()) ? Note->text() : Q("-")) + Q(" ") + D->Token(I)->Obj();
    }
    EXPECT_EQ(Notes, (QStringList{Q("Nested within next token SIMPLETEXT"), Q("- DATA"), Q("- DATA"),
                                  Q("Nested within previous token SIMPLETEXT2")}));

    // A format-only phrase: only its format can change.
    ChoosePhrase(*F, 2368);
    Advanced(*F);
    ASSERT_GT(D->TokenCount(), 0);
    D->SetTokenIndex(0);
    for (const char* Name : {"ObjBox", "FieldBox", "PreTextBox", "PostTextBox"})
        EXPECT_FALSE(Child<QWidget>(*F, Name)->isEnabled()) << Name;
    EXPECT_EQ(Child<QLabel>(*F, "lblFieldDescription")->text(), Q("Only the Data Format can be adjusted for this phrase."));
    EXPECT_TRUE(Child<QComboBox>(*F, "PoundBox")->isVisibleTo(F.get())) << "the currency page is shown";
    App.Options().SetAdvancedPhraseEditor(false);
}

TEST_F(ExportPhrasesForm, DisplayTextsOfTheReportSectionAndWithoutAPhrase)
{
    // The FilenameID sample comes from the current case file: the folder and the extension are cut
    // off, leaving "Smith v Jones".
    Cur.MyFile()->SetFilename(Q("/tmp/cases/Smith v Jones.krxd"));
    auto F = Open();
    // The variable starts with a marker text, so an empty result proves that the call wrote to it
    // even with no phrase selected.
    QString Text = Q("unchanged");
    F->PhraseBoxGetTokenDisplayText(Q("DATA"), Q("Amount"), Q("xx.oo"), Q("Total "), {}, Text);
    EXPECT_TRUE(Text.isEmpty()) << "no phrase selected";
    ChooseSection(*F, "Reports");
    ASSERT_TRUE(F->HasSelectedPhrase() || F->findChild<QListWidget*>(Q("EPBox"))->count() > 0);
    F->findChild<QListWidget*>(Q("EPBox"))->setCurrentRow(0);
    EXPECT_EQ(F->FieldSampleText(Q("FilenameID")), Q("Smith v Jones"));
    F->PhraseBoxGetTokenDisplayText(Q("DATA"), Q("FilenameID"), {}, {}, {}, Text);
    EXPECT_EQ(Text, Q("Smith v Jones"));
    F->PhraseBoxGetTokenDisplayText(Q("TAB"), {}, {}, {}, {}, Text);
    EXPECT_EQ(Text, Q("   "));
    // The arguments after the kind are field, format, text before and text after. A condition
    // shows its field in brackets followed by both texts, so "a " and "b" give "a b".
    F->PhraseBoxGetTokenDisplayText(Q("IF"), Q("IsIP"), {}, Q("a "), Q("b"), Text);
    EXPECT_EQ(Text, Q("<IF(IsIP) a b>"));
    // Text before a token may itself contain a complete token between bars. The display then
    // starts with a nesting mark, and just that start is checked.
    F->PhraseBoxGetTokenDisplayText(Q("DATA"), Q("Amount"), Q("xx.oo"), Q("Total |$X$|"), {}, Text);
    EXPECT_TRUE(Text.startsWith(Q("<NestedToken>"))) << Text.toStdString();
}

} // namespace
