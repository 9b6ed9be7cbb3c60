// The entries of the preset lists: their keys, what a missing key reads as,
// the repairs made while a group is read, and the exchange with bill items.

#include "core/model/category.h"
#include "core/framework/textconvert.h"
#include "core/model/rateclass.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "reference/presets/presets.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// An entry element parsed from markup.
class Element
{
public:
    // The markup is wrapped in an Item0 element, which is the name that appears in the error texts
    // expected further down. The document is a member, so a temporary Element lasts until the end
    // of the statement that reads its node.
    explicit Element(const char* Markup) { Doc.LoadFromBytes(QByteArray("<Item0>") + Markup + "</Item0>"); }
    TXmlNode Node() const { return Doc.Root(); }

private:
    TXmlDocument Doc;
};

TEST(PresetEntries, MissingKeysReadAsTheirOwnDefaults)
{
    const Element Empty("");
    TkrPreset Plain;
    EXPECT_EQ(Plain.Description(), "<New Preset>");
    Plain.LoadSettings(Empty.Node());
    EXPECT_EQ(Plain.Description(), "") << "a missing name is empty, not the new entry's";
    TCategoryPreset Cat;
    // Set to false first, so that the true found afterwards can come from nowhere but the load.
    Cat.SetCLS(false);
    Cat.LoadSettings(Empty.Node());
    EXPECT_TRUE(Cat.CLS());
    TDisbTypePreset Disb;
    Disb.SetGroupID(3);
    Disb.LoadSettings(Empty.Node());
    // A missing group reads as -2, while a stored 0 is a real value and is kept, so 0 must not be
    // used to mean that no group is given.
    EXPECT_EQ(Disb.GroupID(), -2);
    Disb.LoadSettings(Element("<DisbGroupID>0</DisbGroupID>").Node());
    EXPECT_EQ(Disb.GroupID(), 0);
    TCounselPreset Counsel;
    Counsel.LoadSettings(Element("<LeadingCounsel>-1</LeadingCounsel>").Node());
    EXPECT_TRUE(Counsel.LeadingCounsel()) << "numbers read as flags, 0 being false";
}

TEST(PresetEntries, ValuesOutsideTheirTypeReadAsMissingOnes)
{
    struct Case
    {
        const char* Markup;
        int PhaseID;
    };
    // A number that is not a known phase, such as 25, becomes 130. Text that is not a number gives
    // 0, the same as a missing key. The two fallbacks differ and should not be merged.
    const Case Phases[] = {{"<PhaseID>25</PhaseID>", 130}, {"<PhaseID>130</PhaseID>", 130},
                           {"<PhaseID>70</PhaseID>", 70},  {"<PhaseID>x</PhaseID>", 0}, {"", 0}};
    for (const Case& C : Phases) {
        TPhaseValuePreset P;
        P.LoadSettings(Element(C.Markup).Node());
        EXPECT_EQ(P.PhaseID(), C.PhaseID) << C.Markup;
    }
    TLocationPreset L;
    // Starting from dtDocuments shows that an unknown type is actively reset to dtFiles rather
    // than skipped.
    L.SetDataType(dtDocuments);
    L.LoadSettings(Element("<DataType>250</DataType>").Node());
    EXPECT_EQ(L.DataType(), dtFiles);
    L.LoadSettings(Element("<DataType>19</DataType>").Node());
    EXPECT_EQ(L.DataType(), dtDocuments);
    TCertificateGrouping G;
    G.LoadSettings(Element("<Join>7</Join>").Node());
    EXPECT_EQ(G.Join(), cjAnd);
    G.LoadSettings(Element("<Join>1</Join>").Node());
    EXPECT_EQ(G.Join(), cjOr);

    // The unit is created as rcTC, yet an unknown rate type turns it into rcPreparation: the
    // fallback is fixed and does not depend on the type the unit had.
    TRatesClassUnit Unit(nullptr, rcTC);
    Unit.LoadSettings(Element("<RateType>99</RateType><CalcType>5</CalcType>").Node());
    EXPECT_EQ(Unit.RType(), rcPreparation);
    EXPECT_EQ(Unit.CalcType(), rccHourly);
}

TEST(PresetEntries, RatesKeepAUnitWhoseElementIsMissing)
{
    TRatesPreset Saved;
    Saved.SetDescription("Standard");
    Saved.rLO().StoreAmount(Currency::FromPence(123));
    Saved.Email().StoreAmount(Currency::FromPence(4567));
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Item0");
    Saved.SaveSettings(Root);
    EXPECT_EQ(Root.FindChild("RLO").FindChild("Amount").Text(), "1.23");
    // With one unit's element removed, loading has to leave that unit as it was. Read starts with
    // 9.99 for it, so a reset to zero would show.
    Root.RemoveChild(Root.FindChild("Email"));

    TRatesPreset Read;
    Read.Email().StoreAmount(Currency::FromPence(999));
    Read.LoadSettings(Root);
    EXPECT_EQ(Read.rLO().Amount(), Currency::FromPence(123));
    EXPECT_EQ(Read.Email().Amount(), Currency::FromPence(999));
    EXPECT_EQ(Read.TC().RType(), rcTC);
}

TEST(PresetEntries, ValuePairsAndNoticeAmounts)
{
    TValuePreset V;
    // The text is split at the first equals sign, so later ones stay in the value. Without any,
    // the whole text is the value and the description is cleared, even if it held something
    // before.
    V.ValuePairs("a=b=c");
    EXPECT_EQ(V.Description(), "a");
    EXPECT_EQ(V.Value(), "b=c");
    V.ValuePairs("abc");
    EXPECT_EQ(V.Description(), "");
    EXPECT_EQ(V.Value(), "abc");

    TNOCPreset N;
    EXPECT_EQ(N.COurtFeeStr(), "");
    N.SetCOurtFeeStr("1220.5");
    EXPECT_EQ(N.COurtFeeStr(), "1220.50");
    // Text that is not an amount leaves the earlier 1220.50 in place instead of clearing it.
    N.SetCOurtFeeStr("no amount");
    EXPECT_EQ(N.CourtFee(), Currency::FromPence(122050));
    N.SetDCCFee(Currency::FromPence(-100));
    // Zero and negative amounts both show as empty text, so an empty string does not prove that
    // the stored amount is zero.
    EXPECT_EQ(N.DCCFeeStr(), "");
    // Older files wrote floating-point texts.
    N.LoadSettings(Element("<CourtFee>1.2205e+03</CourtFee><DCCFee>0.0001</DCCFee>").Node());
    // The exponent form 1.2205e+03 is 1220.50, or 122050 pence. The 0.0001 is a single raw unit,
    // the smallest step an amount can hold, and must not be rounded to pence.
    EXPECT_EQ(N.CourtFee(), Currency::FromPence(122050));
    EXPECT_EQ(N.DCCFee(), Currency::FromRaw(1));
    EXPECT_TRUE(N.DCCCosts().IsZero());
}

// A list reads its items by name wherever they stand, the first of two
// of one name, in either case; an item missing below the count is named,
// and a count past the children reads no further than them.
TEST(PresetEntries, ListsReadTheirItemsByName)
{
    struct Case
    {
        const char* Markup;
        const char* Read; // the descriptions, or the message raised
    };
    // With a count of 3 and items 0 and 2, reading stops at the gap and names item 1, although a
    // later item exists. The largest count fails the same way at item 1, so a damaged count cannot
    // cause a huge loop. A negative count gives an empty list without an error.
    const Case Cases[] = {
        {"<Count>2</Count><Item0><Description>a</Description></Item0><Item1><Description>b</Description></Item1>",
         "a,b"},
        {"<Item1><Description>b</Description></Item1><Count>2</Count><ITEM0><Description>a</Description></ITEM0>",
         "a,b"},
        {"<Count>1</Count><Item0><Description>a</Description></Item0><Item0><Description>x</Description></Item0>",
         "a"},
        {"<Count>-3</Count><Item0><Description>a</Description></Item0>", ""},
        {"<Count>3</Count><Item0><Description>a</Description></Item0><Item2/>", "Missing item 1 of Item0"},
        {"<Count>2147483647</Count><Item0><Description>a</Description></Item0>", "Missing item 1 of Item0"},
        {"<Count>2</Count><Item1/><Other/>", "Missing item 0 of Item0"},
    };
    for (const Case& C : Cases) {
        TkrPresetList<TkrPreset> List;
        QString Read;
        try {
            kr::LoadPresetList(List, Element(C.Markup).Node());
            QStringList Descriptions;
            for (const TkrPreset& P : List)
                Descriptions.append(P.Description());
            Read = Descriptions.join(u',');
        } catch (const EkrException& E) {
            // The message goes into the same string as the descriptions, so one comparison covers
            // both outcomes.
            Read = E.Message();
        }
        EXPECT_EQ(Read, QString::fromLatin1(C.Read)) << C.Markup;
    }
}

TEST(PresetEntries, AGroupBringsOldCertificateNamesUpToDate)
{
    struct Case
    {
        const char* Group;
        const char* Read;
        const char* Becomes;
    };
    // The misspelt Imdemnity is corrected in its exact case alone, while the legal aid names match
    // in any case. Payments on account is changed in the one named group, whose own name is also
    // matched in any case. The group's description therefore has to be known before its entries
    // are repaired.
    const Case Cases[] = {
        {"Any", "Imdemnity Principle", "Indemnity Principle"},
        {"Any", "imdemnity principle", "imdemnity principle"},
        {"Any", "WORK PURSUANT TO CLS CERTIFICATE", "Work Pursuant to Legal Aid Certificate"},
        {"Any", "No CLS Financial Interest (Minors)", "No Legal Aid financial interest (minors)"},
        {"Any", "CLS financial interest", "Legal Aid financial interest (general)"},
        {"Any", "Legal Aid financial interest", "Legal Aid financial interest (general)"},
        {"Any", "payments on account", "payments on account"},
        {"court of protection (SHORT)", "payments on account", "Payments on account (single figure)"},
    };
    for (const Case& C : Cases) {
        const QByteArray Markup = QByteArray("<Description>") + C.Group +
                                  "</Description><Count>1</Count><Item0><Description>" + C.Read +
                                  "</Description></Item0>";
        TCertificateGroup G;
        G.LoadSettings(Element(Markup.constData()).Node());
        ASSERT_EQ(G.CertList().Count(), 1);
        const TCertificateGrouping& E = *G.CertList().Items(0);
        EXPECT_EQ(E.Description(), C.Becomes) << C.Read;
        // The renamed payments entry also gets its check box, data box and the cjOr join. In the
        // other rows these three must not all be set together.
        const bool Single = E.Description() == QLatin1String("Payments on account (single figure)");
        EXPECT_EQ(E.CheckBox() && E.DataBox() && E.Join() == cjOr, Single) << C.Read;
    }
    TCertificateGroup Broken;
    // A gap in the items is not repaired: the exception raised by the list leaves the group's
    // load, and the caller has to handle it.
    EXPECT_THROW(Broken.LoadSettings(Element("<Count>2</Count><Item0/>").Node()), EkrException);
}

TEST(PresetEntries, GroupSectionsAndTheCertificateToken)
{
    TCertificateGroup G;
    EXPECT_FALSE(G.HasCertificates(csAll));
    G.CertList().AddNew()->SetDescription("Accurate and Complete");
    // An entry given a name and nothing else counts as csPre, so the group answers for csAll and
    // csPre but not for csPost.
    EXPECT_TRUE(G.HasCertificates(csAll));
    EXPECT_TRUE(G.HasCertificates(csPre));
    EXPECT_FALSE(G.HasCertificates(csPost));

    TTestKarvell App;
    TkrPresetsBase P;
    for (const char* Text : {"First {text}", "Second"}) {
        TValuePreset* C = P.Certificates().AddNew();
        C->SetDescription("Rulings");
        C->SetValue(QString::fromLatin1(Text));
    }
    // The entry stores a name but no certificate text. The text is looked up through the
    // application's presets at the time of the call, so they must be set before it is asked for.
    App.SetPresets(&P);
    TCertificateGrouping E;
    E.SetDescription("RULINGS");
    // Two certificates share the name Rulings: the first in the list is used, and case is ignored.
    EXPECT_EQ(E.CertificateText(), "First {text}");
    const TDataAnswer Answer = E.TranslateDataObj(nullptr, {}, {}, {}, "CERTIFICATETEXT", {});
    EXPECT_EQ(Answer.Kind(), TDataAnswerKind::RTFFragment);
    // Braces delimit groups in RTF, so the text has to be escaped before it goes into a document
    // as a fragment; unescaped, {text} would be read as markup.
    EXPECT_EQ(Answer.Text(), RTFEscape("First {text}"));
    E.SetDescription("Unknown");
    EXPECT_EQ(E.CertificateText(), "");
}

TEST(PresetEntries, AppliedAndSwappedWithBillItems)
{
    TRecordingUI Hub;
    TFeeEarner FE;
    FE.SetDescription("Jane Smith");
    FE.SetInitials("JS");
    FE.SetFurtherRelevantInfo("Partner");
    TFeeEarnerPreset Applied;
    Applied.SetDescription("Tom Brown");
    Applied.SetInitials("TB");
    Applied.SetFurtherInfo("Trainee");

    TFeeEarnerPreset Before;
    // The bill item's values are saved before the preset is applied, since CopyToItem overwrites
    // them.
    Before.CopyFromItem(&FE);
    Applied.CopyToItem(&FE);
    EXPECT_EQ(FE.Description(), "Tom Brown");
    EXPECT_EQ(FE.Initials(), "TB");
    EXPECT_EQ(FE.FurtherRelevantInfo(), "Trainee");
    // The swap twice restores both sides.
    Before.SwapWithItem(&FE);
    EXPECT_EQ(FE.Description(), "Jane Smith");
    EXPECT_EQ(FE.Initials(), "JS");
    EXPECT_EQ(FE.FurtherRelevantInfo(), "Partner");
    EXPECT_EQ(Before.Description(), "Tom Brown");
    // The swap leaves the applied values in Before, so a second swap puts them back on the item.
    // One preset object is thus enough to go back and forth.
    Before.SwapWithItem(&FE);
    EXPECT_EQ(FE.Initials(), "TB");

    TCategory Cat;
    TCategoryPreset CatPreset;
    CatPreset.SetDescription("Partner");
    CatPreset.SetDescription2("Grade A");
    CatPreset.SetCLS(false);
    CatPreset.CopyToItem(&Cat);
    EXPECT_EQ(Cat.Description(), "Partner");
    EXPECT_EQ(Cat.Description2(), "Grade A");
    EXPECT_FALSE(Cat.CLS());

    TCounsel C;
    C.SetDescription("A Barrister");
    TCounselPreset CP;
    // The copy goes through the item's getter, so the name is stored in the preset as if it had
    // been entered as the export description.
    CP.CopyFromItem(&C);
    EXPECT_EQ(CP.ExportDescription(), "A Barrister") << "the getter gives the name when none is stored";
    CP.SetLeadingCounsel(true);
    CP.SetAccountNumber("99");
    CP.SwapWithItem(&C);
    EXPECT_TRUE(C.Leader());
    EXPECT_EQ(C.AccountNumber(), "99");
    // The preset now holds the item's former flag, which shows that the swap moved values in both
    // directions. Its LeadingCounsel corresponds to Leader on the item.
    EXPECT_FALSE(CP.LeadingCounsel());
}

} // namespace
