// The answers of the bill lines to every data field name they know, for an
// ordinary line, its container and a procedural step: each object answers
// its own class's names and hands the rest to its base class, the subclass
// first where both know a name, and only the exact upper-case name. The
// expected answers were taken from the lines as they stood when the
// answers were compared name by name. The routes the phrase evaluator
// takes to the same answers are held to them too.

#include "core/framework/formatpatterns.h"
#include "core/framework/textconvert.h"
#include "core/framework/tokenizer.h"
#include "core/framework/tokens.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/model/exportingtemplate.h"
#include "export/options/exportphrase.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The order of these names is the order of the lines in every expected text below, because Answers
// walks the array from first to last. A name added here that an object answers needs its line at
// the same place in each expected text that gains it; a name moved here moves there too. The last
// four must never produce an answer, so a lookup that ignored case or fell back to a default would
// show up as an extra line.
const char* const Names[] = {
    "ACTIVITYCODE", "ACTIVITYDESCRIPTION", "AMOUNT", "PROFITAMOUNT", "AMOUNTCLS", "AMOUNTIP", "BASICAMOUNT",
    "CATEGORYNAME", "CATEGORYNAME1", "CATEGORYNAME2", "CATEGORYNAME3", "CATEGORYNAMENONDEFAULT", "CATEGORYORDER",
    "CODE", "COUNSELAMOUNT", "DATATYPE", "DATE", "DATEIFDIFFERENT", "DATEPAID", "DESCRIPTION",
    "DISBURSEMENTAMOUNT", "DISBURSEMENTLESSEXPERTAMOUNT", "DRAFTSMANAMOUNT", "ENHAMOUNT", "ENHRATE", "ESTIMATED",
    "EXPERT", "EXPERTAMOUNT", "FEEEARNERINITIALS", "FEEEARNERNAME", "HEADER", "INITIALS", "INVOICE", "INVOICENO",
    "INVOICEDATE", "ITEMS", "ITEMSRC", "LEADER", "LUMPSUM", "NATURALORDER", "ORIGINALDISBURSEMENTAMOUNT", "PAID",
    "PARTNO", "PARTNOIFMULTI", "PARTYNAME", "PAYEE", "PERCENTAGE", "PERCENTAGEIFACTIVE", "PRINTOUT", "RATE",
    "RATECLASS", "RATECLASSNONDEFAULT", "RATECLASSSHORT", "RATECLASSNONDEFAULTSHORT", "RECEIPT", "ROUTINETYPE",
    "SPECIFICENHRATE", "TASKCODE", "TASKDESCRIPTION", "TIME", "TIMEEQUIVALENT", "TIMERC", "TOTALAMOUNT", "VAT",
    "VATAMOUNT", "VATCLS", "VATIP", "VATRATE", "VATRATEIFMULTI", "CATEGORYFENAMENONDEFAULT", "CATEGORYITEMNAME",
    "CATEGORYITEMNAMEABSOLUTE", "CATEGORYSUMMARYNAME", "CATEGORYRATESNAME", "CATEGORYITEMNAMENONDEFAULT",
    "CATEGORYSUMMARYNAMENONDEFAULT", "CATEGORYRATESNAMENONDEFAULT", "CATEGORYITEMNAMEIFDIFFERENT", "BILLENHRATE",
    "CATEGORYENHRATE", "DESCRIPTIONWITHPROCCATEGORY", "ENHMARKER", "ENHPHRASE", "ENHON", "FEEEARNERENHRATE",
    "ITEMENHMARKERS", "PARTENHRATE", "PARTYENHRATE", "PERIODICENHRATE", "PERIODICENHSTART", "PERIODICENHEND",
    "PERIODICENHDESCRIPTION", "PERIODICENHFULLDESCRIPTION", "RATECLASSIFMIXED", "ROUTINEENHMARKER",
    "SCHEDULEHEADING", "ATTENDANCECOUNT", "ATTENDANCECOUNTCLS", "ATTENDANCECOUNTIP", "CATEGORYITEMNAMESALL",
    "CATEGORYITEMNAMEFIRST", "CATEGORYITEMNAMEFIRSTNONDEFAULT", "DISBURSEMENTCOUNT", "DISBURSEMENTCOUNTCLS",
    "DISBURSEMENTCOUNTIP", "SUMMARYCOUNT", "SUMMARYCOUNTCLS", "SUMMARYCOUNTIP", "BRIEFDESCRIPTION",
    "FULLDESCRIPTION", "PROCDESCRIPTION", "FASBOLTONS", "FASBOLTONDESCRIPTION", "FASBOLTONPERCENTAGE",
    "FASBOLTONTEXT", "FASBUNDLEBOLTONS", "FASBUNDLEDESCRIPTION", "FASSETTLEMENTFEE", "FASSTANDARDFEE",
    "FASSTANDARDFEEUNITS", "FASTRAVELBOLTONS", "FASTRAVELDISTANCE", "FASTRAVELREASONS", "FASTRAVELDAYS",
    "FASTRAVELDESCRIPTION", "FASTOTAL", "SASCOUNSELNET", "SASCOUNSELVAT", "SASDISBSNET", "SASDISBSVAT",
    "SASPROFITNET", "SASPROFITVAT",
    // Names no line answers, and known names in another case.
    "NOSUCHFIELD", "description", "Amount", "",
};

// Turns the kind into a word for the expected texts and for failure messages. The switch has no
// default label, so a compiler that warns about unhandled enumerators can point here when a kind
// is added; until then the new kind reads as "?" and fails the comparison.
const char* KindName(TDataAnswerKind Kind)
{
    switch (Kind) {
    case TDataAnswerKind::PlainText: return "plain";
    case TDataAnswerKind::RTFFragment: return "rtf";
    case TDataAnswerKind::PhraseText: return "phrase";
    }
    return "?";
}

// One line a name that has an answer: the name, the kind and the text.
QString Answers(TkrObj& Ob, const char* Format)
{
    QString Out;
    for (const char* Name : Names) {
        // The template is null and the texts before and after the field are empty, so what comes
        // back is the object's own answer with nothing wrapped round it. The name is passed
        // exactly as it is spelled in the array.
        const TDataAnswer A = Ob.TranslateDataObj(nullptr, QString(), QString(), QStringLiteral("DATA"),
                                                  QLatin1String(Name), QLatin1String(Format));
        // An empty answer leaves no line, so a name missing from an expected text is a claim as
        // well: DATE has no line for the ordinary line, which is given no date, and an answer
        // appearing there would fail the test.
        if (!A.IsEmpty())
            Out += QLatin1String(Name) + u' ' + QLatin1String(KindName(A.Kind())) + u' ' + A.Text() + u'\n';
    }
    return Out;
}

class DataFieldAnswers : public ::testing::Test
{
protected:
    // The members declared at the end of the class are already built when this body runs, so it
    // can fill them at once. The values differ from one another wherever two fields could be mixed
    // up, and two texts carry characters that RTF treats as markup.
    DataFieldAnswers()
    {
        Bill.SetGroupWorkByFeeEarner(false);
        // The container's list takes ownership and Append hands back a plain pointer, which stays
        // good as long as the list holds the line. The 3 is the line's natural order: it comes
        // back as 3 without a format and as C under the format A.
        Line = Row.Items()->Append(std::make_unique<TExportingBillSchItem>(&Row, 3, Row.Items(), dtDocuments));
        // The braces tell the two kinds of answer apart. DESCRIPTION is plain text and returns
        // them untouched, while DESCRIPTIONWITHPROCCATEGORY is an RTF fragment and returns them as
        // \'7b and \'7d.
        Line->SetDescription(QStringLiteral("Letter to {client}"));
        Line->SetCategoryName(QStringLiteral("Partner"));
        Line->SetCategoryName2(QStringLiteral("Grade A"));
        Line->SetFeeEarnerName(QStringLiteral("Ann Hill"));
        Line->SetFeeEarnerInitials(QStringLiteral("AH"));
        Line->SetCode(QStringLiteral("L1"));
        Line->SetPartyName(QStringLiteral("Claimant"));
        // HEADER answers as an RTF fragment, so the single backslash in this text must come back
        // escaped as \'5c.
        Line->SetHeader(QStringLiteral("Head\\er"));
        Line->SetPayee(QStringLiteral("Court"));
        Line->SetInvoiceNo(QStringLiteral("INV-7"));
        Line->SetActivityCode(QStringLiteral("A101"));
        // 72 minutes are 1:12, or 1.2 hours, and at 217 an hour give 260.40; VAT at 20 on that is
        // 52.08. Changing the time, the rate or the VAT rate changes most of the money lines
        // expected of the ordinary line.
        Line->SetTime(72);
        Line->SetRate(Money("217"));
        Line->SetVATRate(Money("20"));
        // Although this is set, SPECIFICENHRATE has no line in the expected texts, so the test
        // also holds that the ordinary line leaves that name unanswered here.
        Line->SetSpecificEnhRate(Money("12.5"));
        Line->SetCategoryOrder(2);
        Line->SetBillEnh(Money("15"));
        Line->SetCatEnh(Money("10"));
        // The two figures differ on purpose of telling them apart: ENHON has to answer 200.00, and
        // the 250 set on the next line must not turn up in its place.
        Line->SetEnhOn(Money("200"));
        Line->SetEnhOnTheory(Money("250"));
        // The amount is worked out first and the VAT on it second. The setters above do not stand
        // in for these calls: a test that changes the time or a rate has to run them again before
        // it reads the money.
        Line->Calculate();
        Line->CalculateVat();

        // The container's figures are set by hand and not summed from its line. They agree among
        // themselves (100 and 200 make 300, 20 and 40 make 60) but differ from the line's 260.40
        // and 52.08, so an answer taken from the wrong object is noticed.
        Row.SetAmount(Money("300"));
        Row.SetAmountCLS(Money("100"));
        Row.SetAmountIP(Money("200"));
        Row.SetVat(Money("60"));
        Row.SetVATCLS(Money("20"));
        Row.SetVATIP(Money("40"));
        Row.SetCategoryName(QStringLiteral("Partner"));

        // The brief description has braces and the full one has none, so the step shows both the
        // escaping and the effect of the format w, which turns "Final hearing" into "Final
        // Hearing" in RTF answers and leaves the plain DESCRIPTION as it was typed.
        Step.SetBriefDescription(QStringLiteral("Hearing {1}"));
        Step.SetDescription(QStringLiteral("Final hearing"));
        Step.FASStandardFeeNet = Money("100");
        Step.FASTravelDistance = QStringLiteral("40 miles");
        Step.SASProfitNet = Money("55.5");
    }

    // Members are built in this order and destroyed in the reverse one. The part holds the bill's
    // address, and the container and the step hold the part's, so each must stay below what it
    // points to.
    TTestKarvell App;
    TExportingBill Bill;
    TExportingBillPart Part{&Bill};
    TExportingBillContainerItem Row{&Part, 0, nullptr, dtDocuments};
    // Not owned here: the line belongs to the container's item list and goes when that list goes.
    TExportingBillSchItem* Line = nullptr;
    TExportingBillProcSchItem Step{&Part};
};

TEST_F(DataFieldAnswers, EveryKnownNameAnswersAsBefore)
{
    // One object asked with one format. The whole of Expected is compared as a single text, so the
    // order of the lines, the kind of each answer and the closing line break all count.
    struct Case
    {
        const char* Object;
        TkrObj* Ob;
        const char* Format;
        const char* Expected;
    };
    // The second case asks the same line with the format A. Whole numbers then turn into letters:
    // 2 is B, 3 is C and 72 is BT, since 2 times 26 plus 20 is 72. Money, rates and times print
    // the letter A itself, texts in RTF go to upper case where they follow the format, and plain
    // answers ignore it.
    const Case Cases[] = {
        {"line", Line, "",
         "ACTIVITYCODE rtf A101\n"
         "ACTIVITYDESCRIPTION plain Plan, Prepare, Draft, Review\n"
         "AMOUNT rtf 260.40\n"
         "PROFITAMOUNT rtf 260.40\n"
         "AMOUNTIP rtf 260.40\n"
         "BASICAMOUNT rtf 260.40\n"
         "CATEGORYNAME plain Partner\n"
         "CATEGORYNAME1 plain Partner\n"
         "CATEGORYNAME2 plain Grade A\n"
         "CATEGORYNAMENONDEFAULT rtf Partner\n"
         "CATEGORYORDER rtf 2\n"
         "CODE plain L1\n"
         "DATATYPE plain document\n"
         "DESCRIPTION plain Letter to {client}\n"
         "FEEEARNERINITIALS plain AH\n"
         "FEEEARNERNAME plain Ann Hill\n"
         "HEADER rtf Head\\'5cer\n"
         "INVOICENO plain INV-7\n"
         "ITEMS rtf 72\n"
         "NATURALORDER rtf 3\n"
         "PARTYNAME plain Claimant\n"
         "PAYEE plain Court\n"
         "PERCENTAGE rtf 100\n"
         "RATE rtf 217\n"
         "RATECLASS rtf Preparation\n"
         "RATECLASSSHORT rtf Preparation\n"
         "TASKDESCRIPTION plain Unassigned\n"
         "TIME rtf 1:12\n"
         "TIMEEQUIVALENT rtf 1:12\n"
         "TIMERC rtf 1:12\n"
         "TOTALAMOUNT rtf 260.40\n"
         "VAT rtf 52.08\n"
         "VATAMOUNT rtf 52.08\n"
         "VATIP rtf 52.08\n"
         "VATRATE rtf 20\n"
         "CATEGORYFENAMENONDEFAULT rtf Partner\n"
         "CATEGORYITEMNAME rtf Partner\n"
         "CATEGORYITEMNAMEABSOLUTE rtf Partner\n"
         "CATEGORYSUMMARYNAME rtf Partner\n"
         "CATEGORYRATESNAME rtf Partner\n"
         "CATEGORYITEMNAMENONDEFAULT rtf Partner\n"
         "CATEGORYSUMMARYNAMENONDEFAULT rtf Partner\n"
         "CATEGORYRATESNAMENONDEFAULT rtf Partner\n"
         "BILLENHRATE rtf 15\n"
         "CATEGORYENHRATE rtf 10\n"
         "DESCRIPTIONWITHPROCCATEGORY rtf Letter to \\'7bclient\\'7d\n"
         "ENHMARKER rtf *\n"
         "ENHON rtf 200.00\n"},
        {"line, upper case", Line, "A",
         "ACTIVITYCODE rtf A101\n"
         "ACTIVITYDESCRIPTION plain Plan, Prepare, Draft, Review\n"
         "AMOUNT rtf A\n"
         "PROFITAMOUNT rtf A\n"
         "AMOUNTIP rtf A\n"
         "BASICAMOUNT rtf A\n"
         "CATEGORYNAME plain Partner\n"
         "CATEGORYNAME1 plain Partner\n"
         "CATEGORYNAME2 plain Grade A\n"
         "CATEGORYNAMENONDEFAULT rtf PARTNER\n"
         "CATEGORYORDER rtf B\n"
         "CODE plain L1\n"
         "DATATYPE plain document\n"
         "DESCRIPTION plain Letter to {client}\n"
         "FEEEARNERINITIALS plain AH\n"
         "FEEEARNERNAME plain Ann Hill\n"
         "HEADER rtf Head\\'5cer\n"
         "INVOICENO plain INV-7\n"
         "ITEMS rtf BT\n"
         "NATURALORDER rtf C\n"
         "PARTYNAME plain Claimant\n"
         "PAYEE plain Court\n"
         "PERCENTAGE rtf A\n"
         "RATE rtf A\n"
         "RATECLASS rtf Preparation\n"
         "RATECLASSSHORT rtf Preparation\n"
         "TASKDESCRIPTION plain Unassigned\n"
         "TIME rtf A\n"
         "TIMEEQUIVALENT rtf A\n"
         "TIMERC rtf A\n"
         "TOTALAMOUNT rtf A\n"
         "VAT rtf A\n"
         "VATAMOUNT rtf A\n"
         "VATIP rtf A\n"
         "VATRATE rtf A\n"
         "CATEGORYFENAMENONDEFAULT rtf PARTNER\n"
         "CATEGORYITEMNAME rtf PARTNER\n"
         "CATEGORYITEMNAMEABSOLUTE rtf PARTNER\n"
         "CATEGORYSUMMARYNAME rtf PARTNER\n"
         "CATEGORYRATESNAME rtf PARTNER\n"
         "CATEGORYITEMNAMENONDEFAULT rtf PARTNER\n"
         "CATEGORYSUMMARYNAMENONDEFAULT rtf PARTNER\n"
         "CATEGORYRATESNAMENONDEFAULT rtf PARTNER\n"
         "BILLENHRATE rtf A\n"
         "CATEGORYENHRATE rtf A\n"
         "DESCRIPTIONWITHPROCCATEGORY rtf LETTER TO \\'7bCLIENT\\'7d\n"
         "ENHMARKER rtf *\n"
         "ENHON rtf A\n"},
        {"container", &Row, "",
         "ACTIVITYDESCRIPTION plain Unassigned\n"
         "AMOUNT rtf 300.00\n"
         "AMOUNTCLS rtf 100.00\n"
         "AMOUNTIP rtf 200.00\n"
         "CATEGORYNAME plain Partner\n"
         "CATEGORYNAME1 plain Partner\n"
         "CATEGORYNAMENONDEFAULT rtf Partner\n"
         "DATATYPE plain document\n"
         "PERCENTAGE rtf 100\n"
         "RATECLASS rtf Preparation\n"
         "RATECLASSSHORT rtf Preparation\n"
         "TASKDESCRIPTION plain Unassigned\n"
         "VAT rtf 60.00\n"
         "VATCLS rtf 20.00\n"
         "VATIP rtf 40.00\n"
         "CATEGORYFENAMENONDEFAULT rtf Partner\n"
         "CATEGORYITEMNAME rtf Partner\n"
         "CATEGORYITEMNAMEABSOLUTE rtf Partner\n"
         "CATEGORYSUMMARYNAME rtf Partner\n"
         "CATEGORYRATESNAME rtf Partner\n"
         "CATEGORYITEMNAMENONDEFAULT rtf Partner\n"
         "CATEGORYSUMMARYNAMENONDEFAULT rtf Partner\n"
         "CATEGORYRATESNAMENONDEFAULT rtf Partner\n"
         "ENHMARKER rtf *\n"
         "ATTENDANCECOUNT rtf 1\n"
         "ATTENDANCECOUNTIP rtf 1\n"
         "CATEGORYITEMNAMESALL rtf Partner\n"
         "CATEGORYITEMNAMEFIRST rtf Partner\n"
         "CATEGORYITEMNAMEFIRSTNONDEFAULT rtf Partner\n"},
        {"procedural step", &Step, "w",
         "ACTIVITYDESCRIPTION plain Unassigned\n"
         "DATATYPE plain procedural step\n"
         "DESCRIPTION plain Final hearing\n"
         "PERCENTAGE rtf w\n"
         "RATECLASS rtf Preparation\n"
         "RATECLASSNONDEFAULT rtf Preparation\n"
         "RATECLASSSHORT rtf Preparation\n"
         "RATECLASSNONDEFAULTSHORT rtf Preparation\n"
         "TASKDESCRIPTION plain Unassigned\n"
         "DESCRIPTIONWITHPROCCATEGORY rtf Final Hearing\n"
         "ENHMARKER rtf *\n"
         "BRIEFDESCRIPTION rtf Hearing \\'7b1\\'7d\n"
         "FULLDESCRIPTION rtf Final Hearing\n"
         "PROCDESCRIPTION rtf Final Hearing\n"
         "FASSTANDARDFEE rtf {\\ul w}\n"
         "FASTRAVELDISTANCE rtf 40 Miles\n"
         "FASTRAVELDESCRIPTION rtf 40 Miles\n"
         "FASTOTAL rtf w\n"
         "SASPROFITNET rtf w\n"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Object);
        EXPECT_EQ(Answers(*C.Ob, C.Format), QString::fromUtf8(C.Expected));
    }
}

// The evaluator takes a field's route for line after line of one class:
// every route gives the answer, kind and text, that asking by name gives,
// with any format; a name no list knows has none, and the classes derived
// from the line, which answer names their own way, route nothing.
TEST_F(DataFieldAnswers, RoutesAnswerAsByName)
{
    TkrObjTokenData Data(Line);
    // Taken once and used for all the calls below: a route names a routine for the class, and the
    // target supplies the object that the routine is run on.
    const TTokenDataObject::TRouteTarget Target = Data.RouteTarget();
    // Names without a route are passed over, so without this count the test would succeed even if
    // nothing were routed at all.
    int Routed = 0;
    for (const char* Name : Names)
        for (const char* Format : {"", "W", "xx.oo", "w"}) {
            const QString Field = QLatin1String(Name);
            // The route depends on the field name alone. The format is handed over later, when the
            // route is called, which is why one route has to serve all four formats.
            const TDataFieldRoute Route = Data.RouteDataField(Field);
            if (!Route)
                continue;
            ++Routed;
            SCOPED_TRACE(std::string(Name) + " [" + Format + "]");
            const TDataAnswer ByName = Line->TranslateDataObj(nullptr, QString(), QString(), QStringLiteral("DATA"),
                                                              Field, QLatin1String(Format));
            const TDataAnswer ByRoute = Route.Call(Target.Object, Route.Routine, nullptr, QLatin1String(Format));
            // One side is made a std::string so that the characters are compared; two plain char
            // pointers would be compared by address.
            EXPECT_EQ(KindName(ByRoute.Kind()), std::string(KindName(ByName.Kind())));
            EXPECT_EQ(ByRoute.Text(), ByName.Text());
        }
    EXPECT_GT(Routed, 0);
    EXPECT_TRUE(Data.RouteDataField(QStringLiteral("DESCRIPTION"))) << "a field of the base line's list";
    EXPECT_TRUE(Data.RouteDataField(QStringLiteral("ENHON"))) << "a field of the bill line's own list";
    EXPECT_FALSE(Data.RouteDataField(QStringLiteral("NOSUCHFIELD")));
    // The container and the step do answer DESCRIPTION by name, as the expected texts show for the
    // step, but they must not be offered the base line's route, which would bypass their own
    // answer.
    EXPECT_FALSE(TkrObjTokenData(&Row).RouteDataField(QStringLiteral("DESCRIPTION")));
    EXPECT_FALSE(TkrObjTokenData(&Step).RouteDataField(QStringLiteral("DESCRIPTION")));
}

// A bill line that words its description itself.
class TOwnDescriptionLine final : public TExportingBillSchItem
{
public:
    using TExportingBillSchItem::TExportingBillSchItem;

    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override
    {
        // The comparison is with the exact upper-case name, while the phrases below write
        // "Description". The test passes only if the evaluator turns the name into upper case
        // before it asks the object.
        if (Field == QLatin1String("DESCRIPTION"))
            return TDataAnswer::Plain(QStringLiteral("In its own words"));
        return TExportingBillSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
    }
};

// One phrase asked of ordinary lines, of a line of a class that answers the
// description its own way, of a container and of a step, in turns: each
// object answers as it does by name, whatever the phrase met before.
TEST_F(DataFieldAnswers, AClassThatAnswersANameItsOwnWayIsStillAsked)
{
    auto* Own = Row.Items()->Append(std::make_unique<TOwnDescriptionLine>(&Row, 4, Row.Items(), dtDocuments));
    // This text is what the base line's route would give. The class answers something else, so a
    // route used by mistake is visible in the result.
    Own->SetDescription(QStringLiteral("Letter from client"));
    Row.SetDescription(QStringLiteral("Correspondence"));
    TExportPhrase Phrase(-1);
    // One phrase object serves the whole sequence, so anything it keeps from one object is still
    // there when the next one is asked.
    Phrase.SetPhrase(QStringLiteral("|$DATA.Description$|"));
    // The order matters: it goes from an ordinary line to the special one and back, through the
    // container and the step, and also repeats a class twice in a row, so that a remembered class
    // is met both by itself and by a different one.
    TkrObj* const Objects[] = {Line, Own, &Row, Own, Line, &Step, Line, Line, Own, &Row, Own};
    for (TkrObj* Ob : Objects) {
        SCOPED_TRACE(Ob->ClassName().toStdString());
        TkrObjTokenData Data(Ob);
        const TDataAnswer ByName = Ob->TranslateDataObj(nullptr, QString(), QString(), QStringLiteral("DATA"),
                                                        QStringLiteral("DESCRIPTION"), QString());
        // The evaluator writes RTF, so a plain answer has to be escaped before it can be compared,
        // for example {client} to \'7bclient\'7d. An RTF answer is taken as it is, since escaping
        // it again would spoil it.
        const QString Written =
            ByName.Kind() == TDataAnswerKind::PlainText ? RTFEscape(ByName.Text()) : ByName.Text();
        EXPECT_EQ(EvaluatePhrase(nullptr, &Phrase, &Data), Written);
    }
    TkrObjTokenData OwnData(Own);
    // Both sides of the loop's comparison come from the program. This one holds the result to a
    // fixed text.
    EXPECT_EQ(EvaluatePhrase(nullptr, &Phrase, &OwnData), QStringLiteral("In its own words"));
}

// A figure of one DATA token is written without a whole evaluation: for
// every field, format and object, asked in turns of lines of different
// classes, it writes what the evaluation of its phrase writes.
TEST_F(DataFieldAnswers, OneTokenFiguresWriteAsTheirPhrases)
{
    auto* Own = Row.Items()->Append(std::make_unique<TOwnDescriptionLine>(&Row, 4, Row.Items(), dtDocuments));
    Own->SetDescription(QStringLiteral("Letter from client"));
    Row.SetDescription(QStringLiteral("Correspondence"));
    const char* const Fields[] = {"Description", "Amount", "ProfitAmount", "AmountIP", "Vat", "Time", "Date",
                                  "EnhOn", "CategoryItemName", "RateClassShort", "NoSuchField"};
    const char* const Formats[] = {"", "[\u00A3txx.oo]", "xx.oo", "W", "hhhh_mmmm"};
    TkrObj* const Objects[] = {Line, Own, &Row, Line, &Step, Line, Own, Line};
    for (const char* Field : Fields)
        for (const char* Format : Formats) {
            // Builds the token with its format in one pair of brackets: Amount with xx.oo gives
            // |$DATA.Amount[xx.oo]$|. Brackets already in a listed format are taken out first, and
            // an empty format adds none.
            const QString Text = QStringLiteral("|$DATA.") + QString::fromUtf8(Field)
                                 + (*Format ? u'[' + QString::fromUtf8(Format).remove(u'[').remove(u']') + u']' : QString())
                                 + QStringLiteral("$|");
            TTokenParts Token;
            // Fills Token as well as testing the text, so the comparisons below make sense only
            // after it has succeeded.
            ASSERT_TRUE(IsOneDataTokenPhrase(Text, Token)) << Text.toStdString();
            TExportPhrase Phrase(-1);
            Phrase.SetPhrase(Text);
            // Token and Phrase are made once for each text and shared by all eight objects, so
            // neither may carry over anything that depends on the class met before.
            for (TkrObj* Ob : Objects) {
                SCOPED_TRACE(Text.toStdString() + " " + Ob->ClassName().toStdString());
                TkrObjTokenData Data(Ob);
                QString Value;
                // It must report success for NoSuchField too, and then write whatever the full
                // evaluation writes for an unknown name.
                ASSERT_TRUE(EvaluateOneDataToken(nullptr, Token, Data, Value));
                EXPECT_EQ(Value, EvaluatePhrase(nullptr, &Phrase, &Data));
            }
        }
}

} // namespace
