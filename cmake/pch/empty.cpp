// The precompiled headers' own source (cmake/Tavo.cmake): nothing but the headers.
