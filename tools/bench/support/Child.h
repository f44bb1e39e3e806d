// Another program, run for as long as this object lives. What it prints, as output or as errors, can be waited for.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class Child {
public:
    // The path of one of the programs that are built beside this one.
    static std::string Sibling(std::string_view name);

    // Throws if it cannot be started.
    explicit Child(const std::vector<std::string>& command);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line that holds `part`. Throws if the program ends first.
    std::string AwaitLine(std::string_view part = "");
    int Id() const { return id; }
    // The most memory that it has held so far.
    double PeakMegabytes() const;
    // Waits for it to end by itself, reading what it prints meanwhile, and gives the most memory that it held.
    double AwaitEndPeakMegabytes();

private:
    int id = 0;
    std::FILE* output = nullptr;
};
