#include <cstdio>

int main() {
    std::puts("pebbleton");
    return 0;
}
