// The way a lower layer calls a higher one. The lower layer declares an interface whose operations have quiet
// defaults, a higher layer overrides them, and src/app connects the two; unconnected, the defaults answer.
#pragma once

template <class Interface>
class Seam {
public:
    static Interface& Get() {
        static Interface quiet;
        return connected ? *connected : quiet;
    }
    // Null goes back to the defaults.
    static void Connect(Interface* implementation) { connected = implementation; }

    virtual ~Seam() = default;

private:
    inline static Interface* connected = nullptr;
};
