// Spell checking of plain text: a text split into words, whether a word is
// accepted, suggestions for one that is not, and the user's own words.
//
// TSpeller is what the grid and the hub's spelling command use; the Hunspell
// checker with the British English dictionary answers it in the program, and
// tests may answer it with a word list of their own.
#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class TSpeller
{
public:
    struct TWord
    {
        int Start = 0; // position of the first character in the text
        QString Text;
    };

    virtual ~TSpeller() = default;

    // The words of a text in order: runs of letters, with apostrophes inside
    // a word kept. Runs that hold a digit (references, times, amounts) and
    // words with a capital after the first letter (codes, initials) are not
    // words to check and are left out.
    static QList<TWord> SplitWords(const QString& Text);

    // True when the word is spelt right, was added or is ignored (in every
    // place, or in the place Context names: a cell, a field).
    bool Accept(const QString& Word, quintptr Context = 0) const;
    virtual QStringList Suggestions(const QString& Word) const = 0;
    // Adds the word to the user's word list, which is kept from run to run.
    virtual void AddWord(const QString& Word) = 0;
    // The word is accepted for the rest of the session.
    void IgnoreAll(const QString& Word) { FIgnored.insert(Word); }
    // The word is accepted for the rest of the session in one place only.
    void Ignore(const QString& Word, quintptr Context) { FIgnoredIn.insert(QPair<quintptr, QString>(Context, Word)); }

protected:
    virtual bool Known(const QString& Word) const = 0;

private:
    QSet<QString> FIgnored;
    QSet<QPair<quintptr, QString>> FIgnoredIn;
};

// Hunspell with a dictionary pair (name.aff and name.dic) and a user word
// list file of one word a line.
class THunspellSpeller final : public TSpeller
{
public:
    // The dictionary folder holds "en_GB.aff" and "en_GB.dic"; none when they
    // are missing or do not load. The user word list is read when it exists
    // and written (whole, beside it then replaced) when a word is added.
    static std::unique_ptr<THunspellSpeller> Open(const QString& DictionaryFolder, const QString& UserWordsFile,
                                                  const QString& Language = QStringLiteral("en_GB"));
    // The system's dictionary folder.
    static QString SystemDictionaryFolder();
    ~THunspellSpeller() override;

    QStringList Suggestions(const QString& Word) const override;
    void AddWord(const QString& Word) override;

protected:
    bool Known(const QString& Word) const override;

private:
    THunspellSpeller();
    struct Impl;
    std::unique_ptr<Impl> D;
};

// A speller opened on a thread of its own, so that loading a dictionary
// keeps nobody waiting: the opening starts when asked (Start), or at the
// first question at the latest, and every question waits for it, then goes
// to the speller it opened. Words ignored or added are kept here, so every
// grid, editor and the spelling command that share it agree. When nothing
// could be opened (no dictionary), every word is accepted and none has
// suggestions.
class TBackgroundSpeller final : public TSpeller
{
public:
    using TOpener = std::function<std::unique_ptr<TSpeller>()>;
    explicit TBackgroundSpeller(TOpener Open);
    // Waits for an opening under way.
    ~TBackgroundSpeller() override;
    TBackgroundSpeller(const TBackgroundSpeller&) = delete;
    TBackgroundSpeller& operator=(const TBackgroundSpeller&) = delete;

    // Starts the opening on its thread unless it has started.
    void Start();
    // Whether the opening has started.
    bool Started() const;
    // The speller opened, starting the opening and waiting for it; null
    // when none could be.
    TSpeller* Opened() const;
    QStringList Suggestions(const QString& Word) const override;
    void AddWord(const QString& Word) override;

protected:
    bool Known(const QString& Word) const override;

private:
    void Begin() const;

    TOpener FOpen;
    mutable std::unique_ptr<TSpeller> FOpened;
    mutable std::mutex FLock;
    mutable std::thread FOpening;
    mutable bool FStarted = false;
    mutable bool FJoined = false;
    // Joined, read without the lock: the speller opened is there to use.
    mutable std::atomic<bool> FReady{false};
};
