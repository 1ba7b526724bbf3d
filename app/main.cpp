#include <cstdio>
int main() { std::puts("quorvet: engine not yet built"); return 0; }
