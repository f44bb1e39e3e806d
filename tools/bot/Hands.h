// The bot's only way of acting: taps, through the game's real hit test. Targets are those of playtest's scripts.
// It also deals with whatever the game puts in the way: messages, stories, rewards, new skills and evolutions.
#pragma once

#include "bot/Diary.h"
#include "engine/scene/World.h"
#include "playtest/Driver.h"

namespace bot {

class Hands {
public:
    Hands(playtest::Driver& driver, Diary& diary) : driver(driver), diary(diary) {}

    // Far cheaper than looking for a target, so it is asked first wherever the bot keeps watch.
    template <class T>
    static bool IsOpen() {
        return static_cast<bool>(engine::World::Find<T>());
    }

    void Tap(const std::string& target);
    bool TryTap(const std::string& target);
    // About as long as a person takes to react.
    void Pause();

    // Answers whether any prompt is open, and takes one step towards being rid of it.
    bool AnswerPrompt();
    void AnswerAllPrompts();

private:
    bool AnswerTip();
    void AnswerDetail();

    playtest::Driver& driver;
    Diary& diary;
};

// Throws if a loop of the bot has run for much longer than its job can take: the game is stuck, or the bot is.
class Patience {
public:
    Patience(std::string job, float seconds);
    void Check() const;

private:
    std::string job;
    float deadline;
};

}  // namespace bot
