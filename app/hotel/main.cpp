#include <cstdio>

int main() {
    std::printf("hotel\n");
    return 0;
}
