/* Number of Generators:1,  They are bus #1 to bus #1*/
/* Number of PV loads:0  */
/* Number of PQ loads:1,  It is bus #2 */
/*The classic steady state model: */

f1[1]=(((e[1]*(e[1]*g[1][1]))+(((b[1][2]*e[1])*(e[2]*sin((th[1]-th[2]))))+((cos((th[1]-th[2]))*e[2])*(e[1]*g[1][2]))))-p[1]);

             /*The derivative with respect to th[1]  */
j[1][1]=(((b[1][2]*e[1])*(e[2]*cos((th[1]-th[2]))))+((((-1)*sin((th[1]-th[2])))*e[2])*(e[1]*g[1][2])));

             /*The derivative with respect to e[2]  */
j[1][2]=(((b[1][2]*e[1])*sin((th[1]-th[2])))+(cos((th[1]-th[2]))*(e[1]*g[1][2])));

             /*The derivative with respect to th[2]  */
j[1][3]=(((b[1][2]*e[1])*(e[2]*(cos((th[1]-th[2]))*(-1))))+((((-1)*(sin((th[1]-th[2]))*(-1)))*e[2])*(e[1]*g[1][2])));

f1[2]=(((((b[2][1]*e[2])*(e[1]*sin((th[2]-th[1]))))+((cos((th[2]-th[1]))*e[1])*(e[2]*g[2][1])))+(e[2]*(e[2]*g[2][2])))-p[2]);

             /*The derivative with respect to th[1]  */
j[2][1]=(((b[2][1]*e[2])*(e[1]*(cos((th[2]-th[1]))*(-1))))+((((-1)*(sin((th[2]-th[1]))*(-1)))*e[1])*(e[2]*g[2][1])));

             /*The derivative with respect to e[2]  */
j[2][2]=(((b[2][1]*(e[1]*sin((th[2]-th[1]))))+((cos((th[2]-th[1]))*e[1])*g[2][1]))+((e[2]*g[2][2])+(e[2]*g[2][2])));

             /*The derivative with respect to th[2]  */
j[2][3]=(((b[2][1]*e[2])*(e[1]*cos((th[2]-th[1]))))+((((-1)*sin((th[2]-th[1])))*e[1])*(e[2]*g[2][1])));

f2[1]=(((((g[2][1]*e[2])*(e[1]*sin((th[2]-th[1]))))-((cos((th[2]-th[1]))*e[1])*(e[2]*b[2][1])))+(0-(e[2]*(e[2]*b[2][2]))))-q[2]);

             /*The derivative with respect to th[1]  */
j[3][1]=((((g[2][1]*e[2])*(e[1]*(cos((th[2]-th[1]))*(-1))))-((((-1)*(sin((th[2]-th[1]))*(-1)))*e[1])*(e[2]*b[2][1])))+(0-((0*(e[2]*b[2][2]))+(e[2]*((0*b[2][2])+(e[2]*0))))));

             /*The derivative with respect to e[2]  */
j[3][2]=(((g[2][1]*(e[1]*sin((th[2]-th[1]))))-((cos((th[2]-th[1]))*e[1])*b[2][1]))+(0-((1*(e[2]*b[2][2]))+(e[2]*((1*b[2][2])+(e[2]*0))))));

             /*The derivative with respect to th[2]  */
j[3][3]=((((g[2][1]*e[2])*(e[1]*cos((th[2]-th[1]))))-((((-1)*sin((th[2]-th[1])))*e[1])*(e[2]*b[2][1])))+(0-((0*(e[2]*b[2][2]))+(e[2]*((0*b[2][2])+(e[2]*0))))));

