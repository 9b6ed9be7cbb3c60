#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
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

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Records the previews the window asks for.
class TRecordingHub final : public TCommandHub
{
public:
    struct TPreview
    {
        TExportDocuments Doc;
        QString Template;
        TkrDataType DT;
    };
    QList<TPreview> Previews;
    void PreviewSection(TExportDocuments Doc, const QString& TemplateName, TkrDataType DT) override
    {
        Previews.append({Doc, TemplateName, DT});
    }
};

class TDocsTemplate final : public TExportingTemplate
{
public:
    explicit TDocsTemplate(TExportDocumentsSet Docs, const QString& Location = QString())
        : TExportingTemplate(Q("Phrases Template"), Q("Group"), Location, true, true, false, false, false, Q(""))
    {
        FDocTypes = Docs;
    }
};

class ExportPhrasesForm : public ::testing::Test
{
protected:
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
        kr::InstallExportOptions(PreviousOptions);
        Hub.Uninstall();
        InstallCurrent(Previous);
    }

    std::unique_ptr<TExportPhrasesForm> Open(TExportingTemplate* Template = nullptr)
    {
        auto Form = std::make_unique<TExportPhrasesForm>();
        Form->SetTemplate(Template);
        Form->show();
        return Form;
    }
    static QStringList Sections(TExportPhrasesForm& F)
    {
        QStringList Texts;
        for (int I = 0; I < F.SectionBox()->count(); ++I)
            Texts << F.SectionBox()->item(I)->text();
        return Texts;
    }
    static void ChooseSection(TExportPhrasesForm& F, const char* Text)
    {
        const auto Items = F.SectionBox()->findItems(Q(Text), Qt::MatchExactly);
        ASSERT_FALSE(Items.isEmpty()) << Text;
        F.SectionBox()->setCurrentItem(Items.first());
    }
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
    template <class T>
    static T* Child(TExportPhrasesForm& F, const char* Name)
    {
        T* W = F.findChild<T*>(Q(Name));
        EXPECT_NE(W, nullptr) << Name;
        return W;
    }
    static void Advanced(TExportPhrasesForm& F)
    {
        auto* Pages = Child<QTabWidget>(F, "SimpleAdvancedPageControl");
        Pages->setCurrentIndex(1);
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TRecordingHub Hub;
    TExportOptions Phrases;
    TExportOptions* PreviousOptions = nullptr;
};

TEST_F(ExportPhrasesForm, ListsSectionsByTemplateAndEdition)
{
    {
        auto F = Open();
        const QStringList All = Sections(*F);
        EXPECT_EQ(All.size(), 34) << "without a template every section shows when all work is shown";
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
        TDocsTemplate Both(ExportDocumentBit(edFrontSheet) | ExportDocumentBit(edBill));
        auto F = Open(&Both);
        const QStringList S = Sections(*F);
        EXPECT_TRUE(S.contains(Q("Bill - General")));
        EXPECT_TRUE(S.contains(Q("Bill - Phases")));
        EXPECT_TRUE(S.contains(Q("Properties")));
    }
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
    Pre->setFocus();
    QTest::keyClicks(Pre, Q("Cost {$5|"));
    EXPECT_EQ(Pre->text(), Q("Cost $5")) << "braces and bars cannot be typed";
    EXPECT_EQ(General->InternalPhrase(), Q("|Cost ~$5$SIMPLETEXT$|"));
    ChoosePhrase(*F, 2280);
    EXPECT_EQ(General->InternalPhrase(), Q("|Cost ~$5$SIMPLETEXT$|"));
    EXPECT_EQ(Other->InternalPhrase(), Q("{\\b\\fs20|$SIMPLETEXT$|}~~ x"));
}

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

    Override->click();
    F->btRestoreDefaultClick();
    TBillExportOptions Defaults;
    Defaults.DefaultValues();
    EXPECT_EQ(Phrase->InternalPhrase(), Defaults.PhraseByID(2403)->InternalPhrase());
    EXPECT_TRUE(Phrase->UseLocal()) << "the flag is kept";

    F->findChild<QListWidget*>(Q("EPBox"))->clearSelection();
    F->CopyPhraseMenuItemClick();
    EXPECT_EQ(F->CopiedPhraseID(), -1);
}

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
    Phrase->SetPhrase(Q("{\\b |$SIMPLETEXT$|}|$DATA.Date[dd/mm/yyyy]$||$DATA.Amount$||$DATA.Vat$|"));
    auto F = Open();
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2403);
    auto* SetStyle = Child<QPushButton>(*F, "butSetAllStyle");
    EXPECT_TRUE(SetStyle->isVisibleTo(F.get()));
    const QString Before = Phrase->InternalPhrase();
    Prompts.Script({TPromptAnswer::No});
    F->butSetAllStyleClick();
    EXPECT_EQ(Phrase->InternalPhrase(), Before);
    auto* Tabs = Child<QTabWidget>(*F, "pcDataFormat");
    ASSERT_EQ(Tabs->count(), 2) << "one tab for the date, one for both amounts";
    EXPECT_EQ(Tabs->tabText(0), Q("Date"));
    EXPECT_EQ(Tabs->tabText(1), Q("Currency"));
}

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
    App.Options().SetAdvancedPhraseEditor(true);
    auto F = Open();
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2403);
    TExportPhraseDisplay* D = F->PhraseBox();
    ASSERT_EQ(D->TokenCount(), 3);
    EXPECT_EQ(D->Token(1)->DisplayText(), Q("Item 12 "));
    EXPECT_EQ(D->Token(2)->DisplayText(), Q("Work of Previous solicitors"));
    F->findChild<QRadioButton*>(Q("ViewFields"))->click();
    EXPECT_EQ(D->Token(0)->DisplayText(), Q("Total <AMOUNT>"));
    EXPECT_EQ(D->Token(1)->DisplayText(), Q("Item <NEXTNO> "));
    F->findChild<QRadioButton*>(Q("ViewExamples"))->click();

    Advanced(*F);
    D->SetTokenIndex(0);
    auto* Kind = Child<QComboBox>(*F, "ObjBox");
    ASSERT_TRUE(Kind->isEnabled());
    EXPECT_EQ(Kind->currentIndex(), 3);
    Kind->setCurrentIndex(10);
    EXPECT_TRUE(D->Token(0)->Field().isEmpty()) << "a kind change clears the field";
    auto* Field = Child<QComboBox>(*F, "FieldBox");
    EXPECT_EQ((QStringList{Field->itemText(0), Field->itemText(1), Field->itemText(2)}),
              (QStringList{Q("IsCLS"), Q("IsCLSandIP"), Q("IsIP")}));
    EXPECT_FALSE(Child<QPushButton>(*F, "LButton")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(*F, "RButton")->isEnabled());
    Child<QPushButton>(*F, "RButton")->click();
    EXPECT_EQ(D->Token(1)->Obj(), Q("IF"));
    EXPECT_TRUE(Phrase->InternalPhrase().startsWith(Q("|Item $NEXTNO$||Total $IF[xx.oo]$|")))
        << Phrase->InternalPhrase().toStdString();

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
    for (const Case& C : {Case{"Amount", fftCurrency}, Case{"amount", fftCurrency}, Case{"InvoiceDate", fftDate},
                          Case{"Time", fftTime}, Case{"PartNo", fftSequential}, Case{"VatRate", fftDecimal},
                          Case{"Description", fftNone}})
        EXPECT_EQ(TExportPhrasesForm::FieldFormatType(Q(C.Field)), C.Type) << C.Field;
    auto F = Open();
    EXPECT_TRUE(F->FieldSampleText(Q("Anything")).isEmpty()) << "no section";
    ChooseSection(*F, "Bill - General");
    ChoosePhrase(*F, 2280);
    EXPECT_EQ(F->FieldSampleText(Q("Description")), Q("description"));
    EXPECT_EQ(F->FieldSampleText(Q("Unlisted")), Q("Unlisted"));
}

} // namespace
