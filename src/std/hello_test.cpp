//// hello_test: write a greeting to the error stream, to show that programs run at all.
//// It has no frame: it ignores every argument, -help too, and so never prints these lines.
////
//// Example:  hello_test

#include <iostream>

int main()
{
    std::cerr << "Hello\n";
    return std::cerr ? 0 : 1;
}
