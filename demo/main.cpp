// vxdemo: until the windows exist, it says so and exits.
#include <cstdio>

int main() {
    std::puts("Vexora-Demo: the demonstration windows are not built yet.");
    return 0;
}
