#include "core/framework/dataanswer.h"
#include "core/framework/datafieldtable.h"
#include "core/framework/tokens.h"
#include "core/framework/tokenservices.h"
#include "tests/support/utf8.h"

#include <QtCore/QHash>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

using kr::test::Q;

class TFakePhrase final : public TTokenPhrase
{
public:
    TFakePhrase(QString Text, QString Simple = {}, QString Simple2 = {})
        : FText(std::move(Text)), FSimple(std::move(Simple)), FSimple2(std::move(Simple2)) {}
    QString Phrase() const override { return FText; }
    // The texts edited where they are stored, as an editor changes a phrase.
    QString& Text() { return FText; }
    QString& Simple() { return FSimple; }
    QString SimpleText() const override { return FSimple; }
    QString SimpleText2() const override { return FSimple2; }

private:
    QString FText, FSimple, FSimple2;
};

class TFakeOptions final : public TTokenPhraseOptions
{
public:
    std::map<int, const TTokenPhrase*> ByID;
    QHash<QString, const TTokenPhrase*> ByName;

    const TTokenPhrase* PhraseByID(int ID) const override
    {
        const auto It = ByID.find(ID);
        return It == ByID.end() ? nullptr : It->second;
    }
    const TTokenPhrase* PhraseByName(const QString& Name) const override
    {
        return ByName.value(Name, nullptr);
    }
};

class TFakeTemplate final : public TTokenTemplate
{
public:
    TFakeOptions PhraseOptions;
    QHash<QString, TDataAnswer> Fields;

    TExportingTemplate* ExportingTemplate() override { return nullptr; }
    TDataAnswer TranslateDataObj(const QString& Field, const QString&) override
    {
        return Fields.value(Field);
    }
    const TTokenPhraseOptions* Options() const override { return &PhraseOptions; }
};

// Answers DATA tokens from a table (the format is handed back as the text
// would be formatted elsewhere; here it is recorded only) and IF tokens from
// a set of conditions.
class TFakeDataObject final : public TTokenDataObject
{
public:
    QHash<QString, TDataAnswer> Fields;
    QStringList Conditions;
    QStringList Asked;

    TDataAnswer TranslateDataObj(TExportingTemplate*, const QString&, const QString&,
                                 const QString&, const QString& Field,
                                 const QString& Format) override
    {
        Asked << Field + QLatin1Char('[') + Format + QLatin1Char(']');
        return Fields.value(Field);
    }
    bool EvaluateExportCondition(TExportingTemplate*, const QString& Field) override
    {
        return Conditions.contains(Field);
    }
};

class TCountingNumbers final : public TExportNumberService
{
public:
    TCountingNumbers() { FPrevious = InstallExportNumberService(this); }
    ~TCountingNumbers() override { InstallExportNumberService(FPrevious); }

    int Item = 0;
    int Schedule = 0;
    QString NextExportNumberStr() override { return QString::number(++Item); }
    QString CurrentExportNumberStr() const override { return QString::number(Item); }
    QString NextExportScheduleNumberStr() override { return QString::number(++Schedule); }
    QString CurrentExportScheduleNumberStr() const override { return QString::number(Schedule); }

private:
    TExportNumberService* FPrevious = nullptr;
};

class PhraseEvaluation : public ::testing::Test
{
protected:
    TFakeTemplate Template;
    TFakeDataObject Data;
    TCountingNumbers Numbers;

    QString Evaluate(const TFakePhrase& Phrase) { return EvaluatePhrase(&Template, &Phrase, &Data); }
    QString Evaluate(const char* Text, const char* Simple = "", const char* Simple2 = "")
    {
        const TFakePhrase Phrase(Q(Text), Q(Simple), Q(Simple2));
        return Evaluate(Phrase);
    }
};

TEST_F(PhraseEvaluation, WorkedExamples)
{
    struct Case
    {
        const char* Name;
        const char* Text;
        const char* Simple;
        QHash<QString, QString> Fields; // plain data answers
        const char* Expected;
    };
    const Case Cases[] = {
        {"simple text always, parties when any", "{\\b |$SIMPLETEXT$ ||$DATA.ReceivingParties$|}",
         "Costs of", {{Q("RECEIVINGPARTIES"), Q("Jones")}}, "{\\b Costs of Jones}"},
        {"simple text without parties", "{\\b |$SIMPLETEXT$ ||$DATA.ReceivingParties$|}",
         "Costs of", {}, "{\\b Costs of }"},
        {"nested pre text with a reference", "||$SIMPLETEXT$ |$DATA.SolicitorRef$|", "Ref:",
         {{Q("SOLICITORREF"), Q("AB/1")}}, "Ref: AB/1"},
        {"nested pre text, empty reference: nothing at all", "||$SIMPLETEXT$ |$DATA.SolicitorRef$|",
         "Ref:", {}, ""},
        {"brackets only with the description",
         "|$SIMPLETEXT$|| ($DATA.FASBoltOnDescription[xx.o%]$)|", "Bolt-on",
         {{Q("FASBOLTONDESCRIPTION"), Q("cross-examination")}}, "Bolt-on (cross-examination)"},
        {"brackets dropped without it", "|$SIMPLETEXT$|| ($DATA.FASBoltOnDescription[xx.o%]$)|",
         "Bolt-on", {}, "Bolt-on"},
        {"heading of part and phase",
         "{\\b\\ul |Part $DATA.PartNo[o]$||$DATA.SubPartNo[a]$|| - $DATA.PhaseName$|}", "",
         {{Q("PARTNO"), Q("2")}, {Q("SUBPARTNO"), Q("b")}, {Q("PHASENAME"), Q("Trial")}},
         "{\\b\\ul Part 2b - Trial}"},
        {"heading with every value empty is empty",
         "{\\b\\ul |Part $DATA.PartNo[o]$||$DATA.SubPartNo[a]$|| - $DATA.PhaseName$|}", "", {}, ""},
        {"simple text after the first control word", "{\\b on the client}", "Attendance", {},
         "{\\b Attendance on the client}"},
        {"simple text in front of plain output", "on the client", "Attendance", {},
         "Attendance on the client"},
        {"simple text in front of a group without a space", "{x}", "A", {}, "A {x}"},
        {"simple text alone", "|$DATA.Nothing$|", "Only", {}, "Only"},
        {"simple text equal to the output is not repeated", "|$SIMPLETEXT2$|", "Same", {}, "Same"},
        {"point after a fieldless token stays", "|$SIMPLETEXT$.|", "Done", {}, "Done."},
        {"tab and paragraph", "a|$TAB$|b|$PAR$|", "", {}, "a\tb\\par "},
        {"unknown kind in a token disappears with its text", "a| pre $NOSUCH$ post|b", "", {}, "ab"},
        {"format only writes nothing", "|x $FORMATONLY.Money[xx]$ y|z", "", {}, "z"},
        {"two tildes before a dollar write it", "price ~~$5", "", {}, "price $5"},
        {"a word the field repeats after the simple text is given once",
         "|$DATA.SolicitorName$ ||$PAR$||$SIMPLETEXT$ ||$DATA.ReceivingParties$ |", "Solicitors for the",
         {{Q("SOLICITORNAME"), Q("Quay LLP")}, {Q("RECEIVINGPARTIES"), Q("the Claimant")}},
         "Quay LLP \\par Solicitors for the Claimant "},
        {"the same put in front of the field", "|$DATA.ReceivingParties$|", "Solicitors for the",
         {{Q("RECEIVINGPARTIES"), Q("the Claimant")}}, "Solicitors for the Claimant"},
        {"blanks at the join put in front are given once", "|$DATA.Name$|", "Costs of ",
         {{Q("NAME"), Q("  Jones")}}, "Costs of Jones"},
        {"a field that is the word alone stays", "|$SIMPLETEXT$ ||$DATA.Name$|", "for the",
         {{Q("NAME"), Q("the")}}, "for the the"},
        {"a control word is no word", "\\par |$DATA.Name$|", "", {{Q("NAME"), Q("par value")}},
         "\\par par value"},
    };
    for (const Case& C : Cases) {
        Data.Fields.clear();
        for (auto It = C.Fields.begin(); It != C.Fields.end(); ++It)
            Data.Fields.insert(It.key(), TDataAnswer::Plain(It.value()));
        // SIMPLETEXT2 answers the simple text in the "equal" case.
        const TFakePhrase Phrase(Q(C.Text), Q(C.Simple), Q(C.Simple));
        EXPECT_EQ(Evaluate(Phrase), Q(C.Expected)) << C.Name;
    }
}

TEST_F(PhraseEvaluation, TypedDollarsInPlainTextPrintAsTyped)
{
    // A "$" typed in the phrases window is stored as "~$".
    EXPECT_EQ(Evaluate("Fee of ~$5 agreed"), Q("Fee of $5 agreed"));
    EXPECT_EQ(Evaluate("Fee of $5 agreed"), Q("Fee of $5 agreed"));
    EXPECT_EQ(Evaluate("from $5 to $10 each"), Q("from $5 to $10 each"));
    EXPECT_EQ(Evaluate("a $$ b"), Q("a $$ b"));
    // A real token kind outside bars is still a token.
    EXPECT_EQ(Evaluate("a$TAB$b"), Q("a\tb"));
}

TEST_F(PhraseEvaluation, DataTextIsEscapedAndNeverReadAsTokens)
{
    TFakePhrase Other(Q("SECRET"));
    Template.PhraseOptions.ByName.insert(Q("X"), &Other);
    Data.Fields.insert(Q("DESCRIPTION"), TDataAnswer::Plain(Q("See $PHRASE.x$ and {\\b} |$DATA.Y$|")));
    EXPECT_EQ(Evaluate("|$DATA.Description$|"),
              Q("See $PHRASE.x$ and \\'7b\\'5cb\\'7d |$DATA.Y$|"));

    // The format's first character is the case code of the escaping.
    Data.Fields.insert(Q("NAME"), TDataAnswer::Plain(Q("smith and jones")));
    EXPECT_EQ(Evaluate("|$DATA.Name[W]$|"), Q("Smith And Jones"));
    EXPECT_EQ(Data.Asked.last(), Q("NAME[W]"));
}

TEST_F(PhraseEvaluation, RTFAnswersPassAsTheyAre)
{
    Data.Fields.insert(Q("TOTAL"), TDataAnswer::RTF(Q("\\enspace 12.50")));
    EXPECT_EQ(Evaluate("|Total: $DATA.Total[xx.oo]$|"), Q("Total: \\enspace 12.50"));
    // RTF holding a phrase reference is not expanded: only phrase text is.
    Data.Fields.insert(Q("R"), TDataAnswer::RTF(Q("{\\i $PHRASE.x$}")));
    EXPECT_EQ(Evaluate("|$DATA.R$|"), Q("{\\i $PHRASE.x$}"));
}

TEST_F(PhraseEvaluation, ProgramBuiltPhraseReferencesExpand)
{
    TFakePhrase Byname(Q("named |$DATA.Who$|"));
    TFakePhrase ByNumber(Q("numbered"));
    Template.PhraseOptions.ByName.insert(Q("GREETING"), &Byname);
    Template.PhraseOptions.ByID.emplace(7, &ByNumber);
    Data.Fields.insert(Q("WHO"), TDataAnswer::Plain(Q("Ann & {Bob}")));
    Data.Fields.insert(Q("LINE"), TDataAnswer::Phrase(Q("|$PHRASE.Greeting$|, |$PHRASE.7$|")));
    EXPECT_EQ(Evaluate("|[$DATA.Line$]|"), Q("[named Ann & \\'7bBob\\'7d, numbered]"));

    // Phrase text without a reference is written as it stands.
    Data.Fields.insert(Q("TEXT"), TDataAnswer::Phrase(Q("{\\b as is}")));
    EXPECT_EQ(Evaluate("|$DATA.Text$|"), Q("{\\b as is}"));
}

TEST_F(PhraseEvaluation, PhraseTokensLookUpByNumberThenName)
{
    TFakePhrase Five(Q("five"));
    TFakePhrase Named(Q("named"));
    Template.PhraseOptions.ByID.emplace(5, &Five);
    Template.PhraseOptions.ByName.insert(Q("-5"), &Named);
    EXPECT_EQ(Evaluate("|<$PHRASE.5$>|"), Q("<five>"));
    EXPECT_EQ(Evaluate("|<$PHRASE.-5$>|"), Q("<named>"));
    EXPECT_EQ(Evaluate("|<$PHRASE.missing$>|"), QString());
}

TEST_F(PhraseEvaluation, PhraseCyclesEndEmpty)
{
    TFakePhrase A(Q("a(|$PHRASE.B$|)"));
    TFakePhrase B(Q("b(|$PHRASE.A$|)"));
    TFakePhrase Self(Q("self(|$PHRASE.SELF$|)"));
    Template.PhraseOptions.ByName.insert(Q("A"), &A);
    Template.PhraseOptions.ByName.insert(Q("B"), &B);
    Template.PhraseOptions.ByName.insert(Q("SELF"), &Self);
    EXPECT_EQ(Evaluate(A), Q("a(b())"));
    EXPECT_EQ(Evaluate(Self), Q("self()"));

    // A cycle through a data answer ends too.
    Data.Fields.insert(Q("LOOP"), TDataAnswer::Phrase(Q("|$PHRASE.C$|")));
    TFakePhrase C(Q("c[|$DATA.Loop$|]"));
    Template.PhraseOptions.ByName.insert(Q("C"), &C);
    EXPECT_EQ(Evaluate(C), Q("c[]"));

    // So does data text that names itself without naming a phrase.
    Data.Fields.insert(Q("ECHO"), TDataAnswer::Phrase(Q("e|$DATA.Echo$| $PHRASE.none$")));
    EXPECT_FALSE(Evaluate("|$DATA.Echo$|").isEmpty());
}

TEST_F(PhraseEvaluation, DeepChainsStopAtTheLimit)
{
    std::vector<std::unique_ptr<TFakePhrase>> Chain;
    for (int I = 0; I < PhraseDepthLimit + 10; ++I) {
        Chain.push_back(std::make_unique<TFakePhrase>(QStringLiteral("x|$PHRASE.%1$|").arg(I + 1)));
        Template.PhraseOptions.ByID.emplace(I, Chain.back().get());
    }
    const QString Result = Evaluate(*Chain.front());
    EXPECT_TRUE(Result.startsWith(Q("xxxx")));
    EXPECT_LE(Result.size(), PhraseDepthLimit + 1);
}

TEST_F(PhraseEvaluation, PhrasesNamingEachOtherManyTimesStopTheirWork)
{
    // Each phrase names the next twice: unchecked, 2^30 evaluations.
    std::vector<std::unique_ptr<TFakePhrase>> Chain;
    for (int I = 0; I < 30; ++I) {
        Chain.push_back(std::make_unique<TFakePhrase>(
            QStringLiteral("x|$PHRASE.%1$||$PHRASE.%1$|").arg(I + 1)));
        Template.PhraseOptions.ByID.emplace(I, Chain.back().get());
    }
    const QString Result = Evaluate(*Chain.front());
    EXPECT_TRUE(Result.startsWith(Q("xxxx")));
    EXPECT_LE(Result.size(), PhraseWorkLimit + 1);
}

TEST_F(PhraseEvaluation, ConditionsNumbersAndTemplates)
{
    Data.Conditions << Q("ISLEGALAID");
    EXPECT_EQ(Evaluate("|legal aid $IF.IsLegalAid$ only|"), Q("legal aid  only"));
    EXPECT_EQ(Evaluate("|private $IF.IsPrivate$ only|"), QString());
    EXPECT_EQ(EvaluatePhrase(&Template, nullptr, nullptr), QString());
    const TFakePhrase IfPhrase(Q("|x $IF.IsLegalAid$ y|"));
    EXPECT_EQ(EvaluatePhrase(&Template, &IfPhrase, nullptr), QString());

    EXPECT_EQ(Evaluate("|($NEXTNO$)||$CURRENTNO$|"), Q("(1)1"));
    EXPECT_EQ(Evaluate("|$NEXTSCHNO$||.$CURRENTSCHNO$|"), Q("1.1"));
    // The counter advances even when the output is dropped as empty.
    EXPECT_EQ(Evaluate("{|$NEXTNO$|}"), Q("{2}"));
    Numbers.Item = 0;
    EXPECT_EQ(Evaluate("||$NEXTNO$ |$DATA.None$|"), QString());
    EXPECT_EQ(Numbers.Item, 1);

    Template.Fields.insert(Q("COLUMN1"), TDataAnswer::Plain(Q("1440")));
    Template.Fields.insert(Q("HEADING"), TDataAnswer::Plain(Q("Costs {net}")));
    EXPECT_EQ(Evaluate("\\tx|$TEMPLATE.Column1$| |$TEMPLATE.Heading$|"),
              Q("\\tx1440 Costs \\'7bnet\\'7d"));
}

TEST_F(PhraseEvaluation, MissingContextObjectsWriteNothing)
{
    const TFakePhrase Phrase(Q("a|[$DATA.X$]||[$TEMPLATE.Y$]||[$PHRASE.Z$]||[$SIMPLETEXT$]|b"));
    EXPECT_EQ(EvaluatePhrase(nullptr, &Phrase, nullptr), Q("ab"));
    EvaluationContext Empty;
    bool Used = false;
    EXPECT_EQ(EvaluatePhraseText(Empty, Q("a|[$SIMPLETEXT$]|b"), Used), Q("ab"));
    EXPECT_FALSE(Used);
}

TEST_F(PhraseEvaluation, OutputWithNothingVisibleIsEmpty)
{
    EXPECT_EQ(Evaluate("{\\b\\i |$DATA.None$|}"), QString());
    EXPECT_EQ(Evaluate("{\\b |$DATA.None$|}\\par "), Q("{\\b }\\par "));
}

TEST_F(PhraseEvaluation, PlainEvaluationDropsTheRTF)
{
    const TFakePhrase Phrase(Q("{\\b Total \\'7bnet\\'7d}"));
    EXPECT_EQ(EvaluatePhrasePlain(&Template, &Phrase, &Data), Q(" Total {net}"));
}

// A phrase is cut once and kept cut for the next line; the kept form must
// follow its text when the text is edited in place or when many other
// phrases have been evaluated in between, and each thread keeps its own.
TEST_F(PhraseEvaluation, KeptPhrasesFollowTheirText)
{
    Data.Fields.insert(Q("A"), TDataAnswer::Plain(Q("one")));
    Data.Fields.insert(Q("B"), TDataAnswer::Plain(Q("two")));
    TFakePhrase Phrase(Q("|$DATA.A$|"));
    EXPECT_EQ(Evaluate(Phrase), Q("one"));
    EXPECT_EQ(Evaluate(Phrase), Q("one"));
    Phrase.Text()[7] = u'B';
    EXPECT_EQ(Evaluate(Phrase), Q("two"));
    Phrase.Text().append(Q(" and |$DATA.A$|"));
    EXPECT_EQ(Evaluate(Phrase), Q("two and one"));

    for (int I = 0; I < 1500; ++I) {
        const TFakePhrase Other(QStringLiteral("|Item %1 $DATA.A$|").arg(I));
        ASSERT_EQ(Evaluate(Other), QStringLiteral("Item %1 one").arg(I));
    }
    EXPECT_EQ(Evaluate(Phrase), Q("two and one"));

    std::vector<std::thread> Threads;
    std::vector<int> Wrong(4, 0);
    for (int T = 0; T < 4; ++T)
        Threads.emplace_back([T, &Wrong] {
            TFakeDataObject Own;
            Own.Fields.insert(Q("A"), TDataAnswer::Plain(QString::number(T)));
            for (int I = 0; I < 700; ++I) {
                const TFakePhrase P(QStringLiteral("|%1: $DATA.A$|").arg(I % 600));
                if (EvaluatePhrase(nullptr, &P, &Own) != QStringLiteral("%1: %2").arg(I % 600).arg(T))
                    ++Wrong[T];
            }
        });
    for (std::thread& T : Threads)
        T.join();
    EXPECT_EQ(Wrong, std::vector<int>(4, 0));
}

// A phrase without tokens answers alike for every line and is kept; it must
// follow its text and simple text however they change, and two phrases of
// equal wording in different storage answer alike.
TEST_F(PhraseEvaluation, PhrasesWithoutTokensFollowTheirTexts)
{
    TFakePhrase Phrase(Q(""), Q("Preparation"));
    EXPECT_EQ(Evaluate(Phrase), Q("Preparation"));
    EXPECT_EQ(Evaluate(Phrase), Q("Preparation"));
    Phrase.Simple()[0] = u'p';
    EXPECT_EQ(Evaluate(Phrase), Q("preparation"));
    Phrase.Text() = Q("{\\b rate}");
    EXPECT_EQ(Evaluate(Phrase), Q("{\\b preparation rate}"));
    Phrase.Text()[2] = u'i';
    EXPECT_EQ(Evaluate(Phrase), Q("{\\i preparation rate}"));
    Phrase.Simple().clear();
    EXPECT_EQ(Evaluate(Phrase), Q("{\\i rate}"));
    for (int I = 0; I < 20; ++I) {
        const TFakePhrase Other(QStringLiteral("Item %1").arg(I % 3), QStringLiteral("No. %1").arg(I % 5));
        ASSERT_EQ(Evaluate(Other), QStringLiteral("No. %1 Item %2").arg(I % 5).arg(I % 3));
    }
    EXPECT_EQ(Evaluate(Phrase), Q("{\\i rate}"));
}

// Texts over raw data may be written over in place by whoever owns them:
// what was worked out for them before must not answer for what they hold now.
TEST_F(PhraseEvaluation, PhrasesOverRawDataFollowWhatIsWrittenOverThem)
{
    Data.Fields.insert(Q("A"), TDataAnswer::Plain(Q("one")));
    char16_t Text[] = u"Preparation";
    char16_t Simple[] = u"No.";
    TFakePhrase Phrase(QString::fromRawData(reinterpret_cast<const QChar*>(Text), 11),
                       QString::fromRawData(reinterpret_cast<const QChar*>(Simple), 3));
    EXPECT_EQ(Evaluate(Phrase), Q("No. Preparation"));
    EXPECT_EQ(Evaluate(Phrase), Q("No. Preparation"));
    Text[0] = u'p';
    Simple[0] = u'n';
    EXPECT_EQ(Evaluate(Phrase), Q("no. preparation"));
    // Written over with a token, then back to plain words.
    const char16_t Token[] = u"|$DATA.A$| ";
    std::copy(std::begin(Token), std::end(Token), std::begin(Text));
    EXPECT_EQ(Evaluate(Phrase), Q("no. one "));
    std::copy(std::begin(u"Attendances"), std::end(u"Attendances"), std::begin(Text));
    EXPECT_EQ(Evaluate(Phrase), Q("no. Attendances"));
}

// Values nested in pre and post texts and in referenced phrases are built
// inside the text of the phrase around them, however deep, and each result
// stands whole after the next line's evaluation.
TEST_F(PhraseEvaluation, NestedValuesBuildInsideTheirPhrase)
{
    Data.Fields.insert(Q("A"), TDataAnswer::Plain(Q("one")));
    Data.Fields.insert(Q("B"), TDataAnswer::Plain(Q("two")));
    const TFakePhrase Inner(Q("in |$DATA.B$|"));
    Template.PhraseOptions.ByID.emplace(7, &Inner);
    const char* Text = "||$SIMPLETEXT$ |$DATA.A$| and |<$PHRASE.7$>|";
    const QString First = Evaluate(Text, "Ref:");
    EXPECT_EQ(First, Q("Ref: one and <in two>"));
    Data.Fields.insert(Q("A"), TDataAnswer::Plain(Q("uno")));
    EXPECT_EQ(Evaluate(Text, "Ref:"), Q("Ref: uno and <in two>"));
    EXPECT_EQ(First, Q("Ref: one and <in two>"));
}

// A DATA token whose pre and post texts stand as they are is written on a
// path of its own; it writes what the evaluator writes for the same answer
// given to a TEMPLATE token, for every kind of answer, format (its case
// code among them), pre and post text, alone or among other tokens.
TEST_F(PhraseEvaluation, PlainDataTokensWriteAsEveryOtherToken)
{
    const TFakePhrase Seven(Q("seven {\\b |$DATA.Inner$|}"));
    Template.PhraseOptions.ByID.emplace(7, &Seven);
    Data.Fields.insert(Q("INNER"), TDataAnswer::Plain(Q("in{ner}")));
    Template.Fields.insert(Q("INNER"), TDataAnswer::Plain(Q("in{ner}")));
    const TDataAnswer Answers[] = {
        TDataAnswer::Plain(Q("smith and jones")),
        TDataAnswer::Plain(Q("a {b} c\\d\tE\r\nf. g h")),
        TDataAnswer::Plain(QString()),
        TDataAnswer::RTF(Q("\\enspace 12.50")),
        TDataAnswer::RTF(Q("{\\b }")),
        TDataAnswer::Phrase(Q("{\\i as is}")),
        TDataAnswer::Phrase(Q("<|$PHRASE.7$|>")),
        TDataAnswer::Phrase(Q("|$PHRASE.none$|")),
    };
    const char* const Formats[] = {"", "[W]", "[a]", "[A]", "[s]", "[xx.oo]"};
    const char* const Around[][2] = {{"", ""}, {"(", ")"}, {"", " "}, {"{\\i ", "}"}};
    for (size_t a = 0; a < std::size(Answers); ++a)
        for (const char* Format : Formats)
            for (const auto& PrePost : Around) {
                Data.Fields.insert(Q("X"), Answers[a]);
                Template.Fields.insert(Q("X"), Answers[a]);
                Data.Fields.insert(Q("Y"), Answers[(a + 3) % std::size(Answers)]);
                Template.Fields.insert(Q("Y"), Answers[(a + 3) % std::size(Answers)]);
                const QString Token = Q(PrePost[0]) + Q("$%1.X") + Q(Format) + Q("$") + Q(PrePost[1]);
                const QString Alone = Q("|") + Token + Q("|");
                const QString AmongOthers = Q("Item |") + Token + Q("|, |$%1.Y$| and |") + Token + Q("| end");
                for (const QString& Text : {Alone, AmongOthers}) {
                    SCOPED_TRACE(Text.arg(Q("DATA")).toStdString() + " answer " + std::to_string(a));
                    EXPECT_EQ(Evaluate(TFakePhrase(Text.arg(Q("DATA")))),
                              Evaluate(TFakePhrase(Text.arg(Q("TEMPLATE")))));
                }
            }
}

// The results of one phrase for line after line: a result the caller keeps,
// or edits, stays as it was written while the next lines' results, longer
// and shorter, come out whole.
TEST_F(PhraseEvaluation, ResultsKeptByTheirCallersStayAsWritten)
{
    const TFakePhrase Phrase(Q("|$DATA.Name$| ||($DATA.Kind$)|"));
    const char* const Names[] = {"Attendance on client at length", "Letter", "Telephone call to counsel", "Note"};
    QStringList Kept;
    QStringList Want;
    for (int Line = 0; Line < 8; ++Line) {
        const QString Name = Q(Names[Line % 4]);
        const QString Kind = QString::number(Line);
        Data.Fields.insert(Q("NAME"), TDataAnswer::Plain(Name));
        Data.Fields.insert(Q("KIND"), TDataAnswer::Plain(Kind));
        const QString Result = Evaluate(Phrase);
        ASSERT_EQ(Result, Name + Q(" (") + Kind + Q(")")) << Line;
        if (Line % 3 == 0) {
            Kept.append(Result);
            Want.append(Result);
        }
    }
    Kept[0].append(u'!');
    Want[0].append(u'!');
    Data.Fields.insert(Q("NAME"), TDataAnswer::Plain(Q("x")));
    EXPECT_EQ(Evaluate(Phrase), Q("x (7)"));
    EXPECT_EQ(Kept, Want);
}

// A field table answers a name held in a string by the name, also when the
// strings asked before are gone and new ones of other names take their place.
TEST(DataFieldTable, NamesInStringsAnswerByTheirText)
{
    using THandler = int (*)();
    static const TDataFieldTable<THandler> Table = {
        {u"ONE", [] { return 1; }},
        {u"TWO", [] { return 2; }},
    };
    for (int I = 0; I < 200; ++I) {
        const QString Name = I % 3 == 0 ? Q("ONE") : I % 3 == 1 ? Q("TWO") : QStringLiteral("NO%1").arg(I);
        const THandler Found = Table.Find(Name);
        const int Want = I % 3 == 0 ? 1 : I % 3 == 1 ? 2 : 0;
        ASSERT_EQ(Found ? Found() : 0, Want) << Name.toStdString();
    }
    QString Edited = Q("ONE");
    ASSERT_EQ(Table.Find(Edited)(), 1);
    Edited[1] = u'X';
    Edited = Q("TWO");
    EXPECT_EQ(Table.Find(Edited)(), 2);
}

// A data object of one of a few classes that routes its NAME field by
// class and leaves every other field to be asked by name.
class TRoutedDataObject final : public TTokenDataObject
{
public:
    TRoutedDataObject(int aClass, int& aRoutesFound) : Class(aClass), RoutesFound(aRoutesFound) {}

    TDataAnswer TranslateDataObj(TExportingTemplate*, const QString&, const QString&, const QString&,
                                 const QString& Field, const QString&) override
    {
        Asked << Field;
        return TDataAnswer::Plain(Field == Q("NAME") ? Q("asked") : Q("other %1").arg(Class));
    }
    bool EvaluateExportCondition(TExportingTemplate*, const QString&) override { return false; }
    TRouteTarget RouteTarget() override { return {&ClassKeys[Class], this}; }
    TDataFieldRoute RouteDataField(const QString& Field) override
    {
        ++RoutesFound;
        return Field == Q("NAME") ? DataFieldRoute<TRoutedDataObject>(&Name) : TDataFieldRoute();
    }

    const int Class;
    int& RoutesFound;
    QStringList Asked;

private:
    static TDataAnswer Name(TRoutedDataObject& Object, TExportingTemplate*, const QString& Format)
    {
        return TDataAnswer::Plain(Q("class %1 <%2>").arg(Object.Class).arg(Format));
    }
    static inline const char ClassKeys[3] = {};
};

// A routed field answers through its route for every object of its class,
// with the token's format, also when objects of more classes than the token
// keeps routes for take turns; the other fields are still asked by name.
TEST(PhraseEvaluationRoutes, EachClassTakesItsOwnRoute)
{
    int RoutesFound = 0;
    std::vector<std::unique_ptr<TRoutedDataObject>> Objects;
    for (int Class = 0; Class < 3; ++Class)
        Objects.push_back(std::make_unique<TRoutedDataObject>(Class, RoutesFound));
    const TFakePhrase Phrase(Q("|$DATA.Name[x]$| and |$DATA.Other$| (routes by class)"));
    for (int Turn = 0; Turn < 12; ++Turn) {
        TRoutedDataObject& Data = *Objects[Turn % 3];
        const QString Want = Q("class %1 <x> and other %1 (routes by class)").arg(Data.Class);
        ASSERT_EQ(EvaluatePhrase(nullptr, &Phrase, &Data), Want) << Turn;
    }
    for (const auto& Data : Objects)
        EXPECT_EQ(Data->Asked, QStringList(4, Q("OTHER"))) << Data->Class;

    // Two classes taking turns find each route once.
    const TFakePhrase TwoClasses(Q("|$DATA.Name$| |$DATA.Other$| (two classes)"));
    RoutesFound = 0;
    for (int Turn = 0; Turn < 10; ++Turn)
        ASSERT_EQ(EvaluatePhrase(nullptr, &TwoClasses, Objects[Turn % 2].get()),
                  Q("class %1 <> other %1 (two classes)").arg(Turn % 2));
    EXPECT_EQ(RoutesFound, 4);
}

} // namespace
