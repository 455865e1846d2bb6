// The least that an SDL program can be: the yardstick against which the benchmark measures the game.
// Takes the window's width and height, says when its first frame is up, and waits to be ended.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the game does
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, std::atoi(argv[1]), std::atoi(argv[2]), SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("first frame\n", stderr);
    for (SDL_Event event{}; event.type != SDL_QUIT;) SDL_WaitEvent(&event);
    SDL_Quit();
    return 0;
}
