//// hello_test: write a greeting to the error stream, to show that programs run at all.
////
//// Options:  none
////
//// Example:  hello_test

#include <iostream>

int main()
{
    std::cerr << "Hello\n";
    return std::cerr ? 0 : 1;
}
