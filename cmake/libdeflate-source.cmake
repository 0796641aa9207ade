# libdeflate built from its unpacked source (VAULT_LIBDEFLATE_SOURCE) as a
# static library, for the Windows build: Debian has no MinGW-w64 libdeflate.
# scripts/debian-source fetches Debian's libdeflate source package, so the
# Windows atlas compresses its PNG files with the same code as the Linux one.
# Defines libdeflate::libdeflate, as the Linux build finds it.
enable_language(C)

set(libdeflate_source ${VAULT_LIBDEFLATE_SOURCE})
if(NOT EXISTS ${libdeflate_source}/libdeflate.h)
  message(FATAL_ERROR "VAULT_LIBDEFLATE_SOURCE: no libdeflate source in '${libdeflate_source}'")
endif()

# The files of libdeflate's own Makefile: compression and decompression, the
# zlib and gzip wrappers and the checksums, with its processor feature checks,
# which pick the checksums' vector code at run time.
set(libdeflate_files
  lib/adler32.c
  lib/crc32.c
  lib/deflate_compress.c
  lib/deflate_decompress.c
  lib/gzip_compress.c
  lib/gzip_decompress.c
  lib/utils.c
  lib/zlib_compress.c
  lib/zlib_decompress.c
  lib/arm/cpu_features.c
  lib/x86/cpu_features.c)
list(TRANSFORM libdeflate_files PREPEND ${libdeflate_source}/)
add_library(vault_libdeflate STATIC ${libdeflate_files})
target_include_directories(vault_libdeflate SYSTEM PUBLIC ${libdeflate_source})
# As its Makefile builds it.
target_compile_definitions(vault_libdeflate PRIVATE _ANSI_SOURCE)
# Someone else's code: our warning flags (and -Werror) are not its to meet.
set_property(TARGET vault_libdeflate PROPERTY COMPILE_OPTIONS -w)

add_library(libdeflate::libdeflate ALIAS vault_libdeflate)
