// The markers of work-item properties (estimated, print-out, receipt and
// the rest) and the legend lines that explain them: one phrase per
// property, whose simple text is the marker. The set is the first object
// asked in every lookup of a container.
#pragma once

#include "export/options/exportphrase.h"

#include <array>
#include <memory>

class TPropertyPhrase : public TExportPhrase
{
public:
    explicit TPropertyPhrase(int ID, TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The legend line, by the use-local rule.
    QString Explanation() const;
    void SetExplanation(const QString& Value) { FExplanation = Value; }
    const QString& InternalExplanation() const { return FExplanation; }
    // The stored legend, without the rule.
    const QString& RTFDescription() const { return FExplanation; }

    void LoadSettings(TXmlNode Parent) override;
    void SaveSettings(TXmlNode Parent, bool OverriddenOnly) const override;
    void Clear() override;

private:
    QString FExplanation;
};

class TPropertyPhrases : public TkrObj
{
public:
    explicit TPropertyPhrases(TGridObject* aParent = nullptr);
    ~TPropertyPhrases() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TPropertyPhrase* Estimated() const { return At(0); }
    TPropertyPhrase* PrintOut() const { return At(1); }
    TPropertyPhrase* ClaimVAT() const { return At(2); }
    TPropertyPhrase* CLS() const { return At(3); }
    TPropertyPhrase* DrawAttention() const { return At(4); }
    TPropertyPhrase* AdditionalInfo() const { return At(5); }
    TPropertyPhrase* CLSSchedule() const { return At(6); }
    TPropertyPhrase* Paid() const { return At(7); }
    TPropertyPhrase* Receipt() const { return At(8); }
    TPropertyPhrase* LeadingCounsel() const { return At(9); }
    TPropertyPhrase* Counsel() const { return At(10); }
    TPropertyPhrase* Expert() const { return At(11); }
    TPropertyPhrase* Invoice() const { return At(12); }
    TPropertyPhrase* Client() const { return At(13); }

    void DefaultValues();
    void Clear();
    void LoadSettings(TXmlNode Node);
    void SaveSettings(TXmlNode Node, bool OverriddenOnly) const;
    TPropertyPhrase* PhraseByID(int ID) const;
    TPropertyPhrase* PhraseByName(const QString& Name) const;
    // The four entries the phrase editor shows.
    void GetExportPhrases(TExportPhraseList& List) const;

    static constexpr int Count = 14;
    // The phrase at Index (0 to Count - 1), in the order of the getters above.
    TPropertyPhrase* At(int Index) const { return FPhrases[Index].get(); }

private:
    std::array<std::unique_ptr<TPropertyPhrase>, Count> FPhrases;
};
