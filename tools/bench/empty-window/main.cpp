// The least that a program can do to show a picture with SDL. It prints a line when it has, and waits to be ended.
// usage: empty-window WIDTH HEIGHT
#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    if (SDL_CreateWindowAndRenderer(SDL_atoi(argv[1]), SDL_atoi(argv[2]), SDL_WINDOW_OPENGL, &window, &renderer) != 0)
        return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("shown\n", stderr);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
    SDL_Quit();
}
