// 正则查寻: the chosen expression goes into the GREP find field of Find/Change, where the user
// searches with it (and completes building blocks that cannot search alone).
//   grepstr   the expression, in InDesign's GREP syntax
app.findGrepPreferences.findWhat = grepstr;
"";
