// Part of hotel-dev alone, which is linked at a fixed address (-no-pie).
//
// Every polymorphic class's type information points at one of the C++ runtime's type
// information vtables, and some classes' vtables at its pure-virtual handler: some
// 5,700 pointers into the standard library, which the linker left for the loader to
// fill in at each start (a symbol lookup for each run of them, and a write to each page
// of type information). A reference to the same names from read-only data has the
// linker copy those vtables into the program, as it copies std::cout, and call the
// handler through the program's own entry: the pointers are then fixed at link time and
// the loader fills in none of them.
asm(R"(
    .section .rodata.runtime_vtable_copies,"a",@progbits
    .balign 8
    .quad _ZTVN10__cxxabiv117__class_type_infoE
    .quad _ZTVN10__cxxabiv120__si_class_type_infoE
    .quad _ZTVN10__cxxabiv121__vmi_class_type_infoE
    .quad _ZTVN10__cxxabiv120__function_type_infoE
    .quad _ZTVN10__cxxabiv119__pointer_type_infoE
    .quad __cxa_pure_virtual
    .quad _ZNKSt13runtime_error4whatEv
    .quad _ZNKSt11logic_error4whatEv
    .previous
)");
