// Calls wide entries with every register placed by hand. Each routine is
//   long call(entry, const ImageInfo* image, const float* in, float* out)
// where `in` holds the vector arguments end to end. It returns 0 if the entry gave back the record's
// address, where there is one, and left the stack pointer where it should.

#ifdef __x86_64__

#define ENTRY %r8
#define IN %r9
#define OUT %rbx
#define SP %rsp

.macro begin name
  .globl \name
\name:
  push %rbp
  mov %rsp, %rbp
  push %rbx
  push %r12
  sub $128, %rsp
  and $-32, %rsp
  mov %rdi, ENTRY
  mov %rdx, IN
  mov %rcx, OUT
  mov %rsp, %r12
.endm

.macro call_with_image
  mov %rsi, %rdi
  call *ENTRY
  mov %r12, %rax
  sub %rsp, %rax
.endm

.macro call_with_record
  mov OUT, %rdi
  call *ENTRY
  sub OUT, %rax
  sub %rsp, %r12
  or %r12, %rax
.endm

.macro end
  mov -8(%rbp), %rbx
  mov -16(%rbp), %r12
  leave
  ret
.endm

#else

#define IN %ecx
#define OUT %ebx
#define SP %esp

.macro begin name
  .globl \name
\name:
  push %ebp
  mov %esp, %ebp
  push %ebx
  push %esi
  sub $128, %esp
  and $-32, %esp
  mov 12(%ebp), %edx
  mov 16(%ebp), IN
  mov 20(%ebp), OUT
  mov %esp, %esi
.endm

.macro call_with_image
  mov %edx, (%esp)
  call *8(%ebp)
  mov %esi, %eax
  sub %esp, %eax
.endm

// The entry pops the record's address.
.macro call_with_record
  mov OUT, (%esp)
  mov %edx, 4(%esp)
  call *8(%ebp)
  sub OUT, %eax
  add $4, %esi
  sub %esp, %esi
  or %esi, %eax
.endm

.macro end
  mov -4(%ebp), %ebx
  mov -8(%ebp), %esi
  leave
  ret
.endm

#endif

.macro load_three_xmm
  movups 0(IN), %xmm0
  movups 16(IN), %xmm1
  movups 32(IN), %xmm2
.endm

  .text

begin callRead4Sse
  load_three_xmm
  call_with_image
  movups %xmm0, 0(OUT)
  movups %xmm1, 16(OUT)
  movups %xmm2, 32(OUT)
  movups %xmm3, 48(OUT)
end

begin callRead4Avx
  load_three_xmm
  call_with_image
  vmovups %ymm0, 0(OUT)
  vmovups %ymm1, 32(OUT)
  vzeroupper
end

begin callRead8Sse
#ifdef __x86_64__
  .irp offset, 0, 16, 32, 48
    movups \offset(IN), %xmm7
    movaps %xmm7, \offset(SP)
  .endr
#else
  load_three_xmm
  movups 48(IN), %xmm7
  movaps %xmm7, 16(SP)
#endif
  call_with_record
end

begin callRead8Avx
  vmovups 0(IN), %ymm0
  vmovups 32(IN), %ymm1
  call_with_record
  vzeroupper
end

  .section .note.GNU-stack, "", @progbits
