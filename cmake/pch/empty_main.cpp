// The precompiled headers' own program (cmake/Tavo.cmake): nothing but the headers.
int main() { return 0; }
